// The fight scene end to end on the base scene's services: its teams come from the fight asset,
// the fight plays to the fall of one side, the same seed gives the same fight, and a broken asset
// falls back to the built-in fight.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/json/Json.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CombatManager.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/content/CharacterData.h"
#include "game/content/ConfigDatabase.h"
#include "engine/json/AssetReader.h"
#include "engine/platform/LaunchOptions.h"
#include "game/scenes/FightScene.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/EngineFixture.h"

namespace {

using Quellor::Game::CharacterBase;
using Quellor::Game::FightScene;
using Quellor::Game::GameScenes;

// Drives the fight scene through real scene loading and also calls its asset reader directly.
// Tests that need a running fight call Open first, which returns once player characters are
// placed; Play then subscribes to the damage events of both teams and steps frames until the scene
// reports an end. The text log Play returns is what makes two runs comparable. The asset tests
// skip the scene and work on the team records alone, with ReadFight throwing on a bad document and
// LoadFight logging the refusal and returning a usable fight.
class FightSceneTests : public TestSupport::EngineFixture {
protected:
    // Loads the base scene and the fight scene, and waits until both teams stand on the board.
    FightScene& Open() {
        GameScenes::RegisterAll();
        // Opened as `--scene fight` opens it: the scene service loads it instead of the first level.
        Engine::LaunchOptions::startScene = FightScene::SceneName;
        // The start scene has to be set before this load, because the base scene's services read
        // it to decide what to open next.
        Engine::SceneManager::LoadScene(GameScenes::BaseSceneIndex);
        // The fight scene does not exist right after the load, so the condition tests for null
        // first and then for placed players. The wait gives up after 300.
        EXPECT_TRUE(RunUntil(
            [] {
                auto* scene = Engine::FindObjectOfType<FightScene>();
                return scene != nullptr && scene->PlacedPlayers() > 0;
            },
            300));
        return *Engine::FindObjectOfType<FightScene>();
    }

    // Plays the fight to its end; the log holds every hit as frame:side index:health.
    std::vector<std::string> Play(FightScene& scene) {
        std::vector<std::string> log;
        // The name is captured by value because each caller passes a temporary string, while the
        // log is shared by reference so that hits from both teams land in one list in the order
        // they happen. An entry looks like 412:p0:35.000000, with six decimals from to_string, so
        // even a small difference in health shows up in a comparison.
        auto watch = [&log](CharacterBase& c, const std::string& name) {
            c.OnCharacterTakeDamage.Subscribe(c, [&log, name](CharacterBase& hit) {
                log.push_back(std::to_string(Engine::Time::frameCount()) + ":" + name + ":" +
                              std::to_string(hit.CurrentHealth));
            });
        };
        // Both lists are copied before the fight advances, so an index keeps naming the same
        // character after others have fallen.
        const auto heroes = scene.players->LiveCharacters();
        const auto foes = scene.enemies->LiveCharacters();
        for (std::size_t i = 0; i < heroes.size(); ++i) watch(*heroes[i], "p" + std::to_string(i));
        for (std::size_t i = 0; i < foes.size(); ++i) watch(*foes[i], "e" + std::to_string(i));
        // The limit is 60 * 90 = 5400 frames, 90 seconds at 60 frames a second. Running out of it
        // is a non-fatal failure, so the log is still returned and callers check IsOver
        // themselves.
        EXPECT_TRUE(RunUntil([&scene] { return scene.IsOver(); }, 60 * 90));
        return log;
    }
};

TEST_F(FightSceneTests, TheDemoFightPlaysToTheFallOfOneSideTheSameWayForTheSameSeed) {
    FightScene& scene = Open();
    EXPECT_EQ(scene.PlacedPlayers(), 8);
    EXPECT_EQ(scene.PlacedEnemies(), 8);
    EXPECT_FALSE(logs->Contains("Fight asset refused"));
    const int startFrame = Engine::Time::frameCount();
    const std::vector<std::string> first = Play(scene);
    ASSERT_TRUE(scene.IsOver());
    // Frames are turned into seconds at 60 a second, so the bounds below accept fights of more
    // than 480 and fewer than 2700 frames.
    const float seconds = static_cast<float>(Engine::Time::frameCount() - startFrame) / 60.0f;
    EXPECT_GT(seconds, 8.0f);
    EXPECT_LT(seconds, 45.0f);
    EXPECT_EQ(logs->Count(scene.ResultLine()), 1);
    ASSERT_EQ(scene.combat->combatResults.size(), 1u);
    const bool won = scene.combat->combatResults.back().hasWin;
    EXPECT_EQ(scene.ResultLine(), won ? "Fight over: win" : "Fight over: loss");
    const auto& fallen = won ? scene.enemies->Characters() : scene.players->Characters();
    // Entries of the losing side can be empty, so only characters that still exist are required to
    // be dead.
    for (const auto& c : fallen) {
        if (c) {
            EXPECT_TRUE(c->IsDead());
        }
    }
    // A minimum number of hits keeps the later comparison meaningful, since two empty logs would
    // also be equal.
    EXPECT_GT(first.size(), 30u);

    // The board stays: the winners are still there a while later.
    StepSeconds(5.0);
    const auto& winners = won ? scene.players->LiveCharacters() : scene.enemies->LiveCharacters();
    int standing = 0;
    for (CharacterBase* c : winners) standing += !c->IsDead() && c->gameObject().activeInHierarchy() ? 1 : 0;
    EXPECT_GT(standing, 0);

    // Restarts the fixture inside one test so the second fight begins from a fresh state.
    // References taken from the first scene must not be used after this point. The log holds
    // absolute frame numbers, so equality also requires each hit to fall on the same frame number
    // in both runs.
    TearDown();
    SetUp();
    FightScene& again = Open();
    const std::vector<std::string> second = Play(again);
    EXPECT_EQ(first, second);
}

TEST_F(FightSceneTests, TheDemoAssetShowsEveryHeroOnABoardOfEightAgainstEight) {
    const FightScene::Teams teams = FightScene::LoadFight(FightScene::FightAsset);
    // LoadFight returns a fight even when it refuses the asset, so without this check the teams
    // below might not come from the asset at all.
    EXPECT_FALSE(logs->Contains("Fight asset refused"));
    EXPECT_LE(teams.players.size(), 8u);
    EXPECT_LE(teams.enemies.size(), 8u);
    // Ids from both teams go into one set, because the eleven heroes listed cannot fit in a single
    // team of eight; a hero counts whichever side it stands on.
    std::set<std::string> ids;
    for (const auto* team : {&teams.players, &teams.enemies})
        for (const auto& record : *team) ids.insert(record.characterId);
    for (const char* hero : {"archer", "crossbowman", "cultist", "forest_druid", "sleeper", "thunder_monk", "beast_tamer",
                             "barbarian", "iron_heart", "meat_head", "swordmaster"})
        EXPECT_TRUE(ids.contains(hero)) << hero;
}

TEST_F(FightSceneTests, ABrokenFightIsRefusedWithOneLineAndTheBuiltInFightIsPlayed) {
    struct Case {
        const char* name;
        const char* json;
        const char* says;
    };
    // The valid pair has the player at x = -1 and the enemy at x = 1, each on its own side. Every
    // broken document below changes one thing about this pair, so the refusal can be traced to
    // that change.
    const char* good = R"({"characterId": "archer", "starCount": 1, "coordinate": {"x": -1, "y": 0, "z": 0}})";
    const char* foe = R"({"characterId": "goblin", "starCount": 1, "coordinate": {"x": 1, "y": 0, "z": 0}})";
    auto doc = [](const std::string& players, const std::string& enemies, const std::string& extra = "") {
        return R"({"players": [)" + players + R"(], "enemies": [)" + enemies + "]" + extra + "}";
    };
    const std::string unknown = doc(R"({"characterId": "dragon", "starCount": 1, "coordinate": {"x": -1, "y": 0, "z": 0}})", foe);
    // The archer stands at z = 1 and not on the goblin's cell (1, 0, 0), so the wrong side is the
    // only rule broken and not a shared cell.
    const std::string offSide = doc(R"({"characterId": "archer", "starCount": 1, "coordinate": {"x": 1, "y": 0, "z": 1}})", foe);
    const std::string offBoard = doc(good, R"({"characterId": "goblin", "starCount": 1, "coordinate": {"x": 5, "y": 0, "z": 0}})");
    const std::string twice = doc(std::string(good) + "," + good, foe);
    const std::string extra = doc(good, foe, R"(, "boss": true)");
    const std::string empty = doc("", foe);
    const std::string stars = doc(R"({"characterId": "archer", "starCount": 5, "coordinate": {"x": -1, "y": 0, "z": 0}})", foe);
    // The cases keep raw pointers into the strings above, which therefore have to outlive the
    // loop. The last field is a piece of text the error message must contain, which proves that
    // the intended rule did the refusing.
    const Case cases[] = {
        {"unknown id", unknown.c_str(), "dragon"},
        {"a player on the enemy's side", offSide.c_str(), "player's side"},
        {"an enemy off the board", offBoard.c_str(), "enemy's side"},
        {"one cell twice", twice.c_str(), "taken"},
        {"an unknown member", extra.c_str(), "boss"},
        {"an empty team", empty.c_str(), "players"},
        {"too many stars", stars.c_str(), "starCount"},
    };
    GameScenes::RegisterAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            FightScene::ReadFight(Engine::ParseJson(c.json).value(), "fights/Broken.json");
            ADD_FAILURE() << "accepted";
        } catch (const Engine::AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
    // The unchanged pair must be accepted; otherwise the cases above could be failing for a reason
    // they share.
    EXPECT_EQ(FightScene::ReadFight(Engine::ParseJson(doc(good, foe)).value(), "fights/Good.json").players.size(), 1u);

    // A missing asset: one line, then the built-in fight.
    const FightScene::Teams fallback = FightScene::LoadFight("fights/NoSuchFight.json");
    // The count covers the whole test, so exactly one also shows that the direct ReadFight
    // refusals above did not write this line.
    EXPECT_EQ(logs->Count("Fight asset refused"), 1);
    EXPECT_TRUE(logs->Contains("NoSuchFight"));
    const FightScene::Teams builtIn = FightScene::BuiltInFight();
    ASSERT_EQ(fallback.players.size(), builtIn.players.size());
    ASSERT_EQ(fallback.enemies.size(), builtIn.enemies.size());
    for (std::size_t i = 0; i < builtIn.players.size(); ++i)
        EXPECT_EQ(fallback.players[i].characterId, builtIn.players[i].characterId);
    // The built-in fight itself passes its own checks.
    for (const auto& record : builtIn.players)
        EXPECT_NE(Quellor::Game::ConfigDatabase::Game().FindCharacter(record.characterId), nullptr);
}

} // namespace

namespace {

// A round's end clears the enemy side while its units' pooled star markers go back to their pool;
// the scene must then tear down cleanly.
TEST_F(FightSceneTests, ClearingTheEnemySideBeforeTheFightLeavesNothingDanglingAtTeardown) {
    FightScene& scene = Open();
    // A copy of the list, taken before the removal below changes the team.
    auto heroes = scene.players->LiveCharacters();
    ASSERT_FALSE(heroes.empty());
    scene.players->RemoveCharacter(*heroes.front());
    scene.enemies->ClearTeam();
    StepFrames(2);
    EXPECT_TRUE(scene.enemies->LiveCharacters().empty());
    // The result is ignored on purpose: teardown has to work whether or not the fight ends within
    // these 1200 frames.
    RunUntil([&scene] { return scene.IsOver(); }, 60 * 20);
    RestartApplication();
}

} // namespace
