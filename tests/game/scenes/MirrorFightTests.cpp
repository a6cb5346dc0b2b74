// Two equal teams of the real heroes at each star level fight to the fall of one side, and the
// overtime safeguard ends a fight that nothing else can.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Paths.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CombatManager.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/content/ConfigDatabase.h"
#include "game/scenes/FightScene.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/EngineFixture.h"

namespace {

using Quellor::Game::CharacterBase;
using Quellor::Game::CombatManager;
using Quellor::Game::ConfigDatabase;
using Quellor::Game::FightScene;
using Quellor::Game::GameCharacterData;
using Quellor::Game::GameScenes;

class MirrorFightTests : public TestSupport::EngineFixture {
protected:
    // Plays the demo's player team at `stars` on both sides, mirrored across the middle of the
    // board (a fight asset written to the data folder); returns the seconds the fight proper lasted.
    float PlayMirror(int stars, bool unbreakable = false) {
        Engine::Json players = Engine::Json::array();
        Engine::Json enemies = Engine::Json::array();
        for (const GameCharacterData& record : FightScene::LoadFight(FightScene::FightAsset).players) {
            Engine::Json entry = {{"characterId", record.characterId},
                                  {"starCount", stars},
                                  {"coordinate", {{"x", record.coordinate.x}, {"y", 0}, {"z", record.coordinate.z}}}};
            players.push_back(entry);
            entry["coordinate"]["x"] = -record.coordinate.x;
            enemies.push_back(entry);
        }
        const std::string asset = Engine::Paths::Combine(Engine::Paths::PersistentDataPath(), "mirror.json");
        EXPECT_TRUE(Engine::Files::WriteAllBytesAtomic(asset, Engine::Json{{"players", players}, {"enemies", enemies}}.dump()));

        GameScenes::RegisterAll();
        // The fight scene plays the mirror instead of the demo, opened as `--scene fight` opens it
        // (the scene service loads it instead of the first level).
        Engine::SceneManager::Register(FightScene::BuildIndex, FightScene::SceneName,
                                       [asset](Engine::Scene&) { FightScene::BuildFromAsset(asset); });
        Engine::LaunchOptions::startScene = FightScene::SceneName;
        Engine::SceneManager::LoadScene(GameScenes::BaseSceneIndex);
        EXPECT_TRUE(RunUntil(
            [] {
                auto* scene = Engine::FindObjectOfType<FightScene>();
                return scene != nullptr && scene->PlacedPlayers() > 0;
            },
            300));
        FightScene& scene = *Engine::FindObjectOfType<FightScene>();
        EXPECT_EQ(scene.PlacedPlayers(), scene.PlacedEnemies());
        if (unbreakable)
            for (auto* side : {static_cast<Quellor::Game::BaseCharacterManager*>(scene.players.Get()),
                               static_cast<Quellor::Game::BaseCharacterManager*>(scene.enemies.Get())})
                for (CharacterBase* c : side->LiveCharacters())
                    c->AddStatModifier("test_unbreakable", {"armor", 100000.0f, 0.0f});
        float started = -1.0f;
        scene.combat->onCombatStart.Subscribe(scene, [&started] { started = Engine::Time::time(); });
        EXPECT_TRUE(RunUntil([&scene] { return scene.IsOver(); }, 60 * 240)) << stars << " stars";
        return started < 0.0f ? -1.0f : Engine::Time::time() - started;
    }
};

class MirrorAtStars : public MirrorFightTests, public ::testing::WithParamInterface<int> {};

// The content alone ends an even fight: the overtime never has to start.
TEST_P(MirrorAtStars, EndsBeforeTheOvertime) {
    const float seconds = PlayMirror(GetParam());
    EXPECT_GT(seconds, 0.0f);
    EXPECT_LT(seconds, CombatManager::OvertimeAfterSeconds) << GetParam() << " stars";
}

INSTANTIATE_TEST_SUITE_P(EveryStarLevel, MirrorAtStars, ::testing::Values(1, 2, 3, 4));

TEST_F(MirrorFightTests, TheOvertimeEndsAFightThatNothingElseCould) {
    const float seconds = PlayMirror(4, true);
    EXPECT_GE(seconds, CombatManager::OvertimeAfterSeconds);
    EXPECT_LT(seconds, CombatManager::OvertimeAfterSeconds + 30.0f);
}

} // namespace
