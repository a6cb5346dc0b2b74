/*
 * Checks how campaign level data answers lookups for rounds and shops, and which level texts the
 * loader accepts or refuses. The first tests build level values in memory and need no assets. The
 * fixture tests share one config database, loaded once from the source tree's assets, because a
 * level names heroes, monsters, items and monster groups that must resolve against it. Their
 * helper patches one member of a valid level text, runs it through the loader and hands back the
 * refusal text, so a case is just a change and an expected message.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/platform/Paths.h"
#include "game/content/CampaignLevelConfig.h"
#include "game/content/ConfigDatabase.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Quellor::Game;

// The expected array is offset by one so that round -1 can be tested: expected[0] belongs to round
// -1. With golds {5, 6}, rounds -1 and 0 give 5, and rounds 1, 2 and 3 give 6. An index below the
// list clamps to the first entry, and a level without golds gives 0.
TEST(CampaignLevelDataTests, RoundGoldPastTheListRepeatsItsLastEntry) {
    CampaignLevelData level;
    level.RoundGolds = {5, 6};
    const int expected[] = {5, 5, 6, 6, 6};
    for (int round = -1; round <= 3; ++round) EXPECT_EQ(level.GetRoundGold(round), expected[round + 1]) << round;
    EXPECT_EQ(CampaignLevelData().GetRoundGold(0), 0);
    EXPECT_EQ(CampaignLevelData().IngredientSpawnRounds, (std::vector<int>{0, 3, 6, 7}));
}

// Step 0 comes from the script. Step 1 is past its single entry, so the flag decides: unset, a
// hero shop with 3 items and no single-selection limit is offered; set, the answer is type None
// with 0 items.
TEST(CampaignLevelDataTests, ShopStepsFollowTheScriptThenCloseOrOfferTheFreeHeroShop) {
    RoundData round;
    round.shopDatas = {{ShopType::ItemShop, 3, true}};
    EXPECT_EQ(round.GetShopData(0).shopType, ShopType::ItemShop);
    const ShopData free = round.GetShopData(1);
    EXPECT_EQ(free.shopType, ShopType::CharacterShop);
    EXPECT_EQ(free.itemCount, 3);
    EXPECT_FALSE(free.isOneSelection);
    round.closeShopAfterShopDatas = true;
    const ShopData closed = round.GetShopData(1);
    EXPECT_EQ(closed.shopType, ShopType::None);
    EXPECT_EQ(closed.itemCount, 0);
}

// The accessor must return the address of the config's own member, not of a copy, so the pointer
// is good only as long as the config lives. Both text conversions throw logic_error, even for
// well-formed input such as "{}".
TEST(CampaignLevelDataTests, ALevelHasNoTextForm) {
    CampaignLevelConfig config;
    EXPECT_EQ(config.GetLevelData(), &config.LevelData);
    EXPECT_THROW(config.LevelData.Serialize(), std::logic_error);
    EXPECT_THROW(config.LevelData.Deserialize("{}"), std::logic_error);
}

// Small level texts read against the game's own characters, items and monster groups.
class CampaignLevelLoadTests : public ::testing::Test {
protected:
    // Runs once for the whole suite. The assets path is set before Load so that the database reads
    // the source tree's content.
    static void SetUpTestSuite() {
        Engine::Paths::SetAssetsPath((TestSupport::SourceDir() / "assets").string());
        database = new ConfigDatabase();
        database->Load();
    }
    static void TearDownTestSuite() {
        delete database;
        database = nullptr;
    }
    // A valid one-round level with the member `change` replaced by `value` (a JSON text); the
    // refusal text, or "" when the level loads.
    static std::string LoadWith(const std::string& change = "", const std::string& value = "") {
        // The text is parsed anew on each call, so a change made for one case can't leak into the
        // next.
        Engine::Json json = *Engine::ParseJson(R"({"LevelData": {"Id": "test", "MaxHealth": 3, "MaxWinCount": 1,
            "RoundGolds": [5], "possibleEnemyHeroes": ["archer"], "startingCharacters": ["barbarian"],
            "RoundDatas": [{"isMonsterRound": true, "monsterRoundGroups": "goblin_camp",
                "enemyData": [{"characterId": "goblin", "starCount": 1, "coordinate": {"x": 1, "y": 0, "z": 0}}]}]}})");
        if (!change.empty()) {
            // A "round." prefix moves the target to the first round, and the part after the dot is
            // the member name: "round.enemyData" sets enemyData in RoundDatas[0], while
            // "MaxHealth" has no dot and is used whole on LevelData. The prefix match is
            // case-sensitive, so "RoundDatas" itself still addresses the level.
            Engine::Json* target = &json["LevelData"];
            if (change.rfind("round.", 0) == 0) target = &json["LevelData"]["RoundDatas"][0];
            const std::string member = change.substr(change.find('.') == std::string::npos ? 0 : change.find('.') + 1);
            (*target)[member] = *Engine::ParseJson(value);
        }
        // Only AssetError becomes a returned text. Another exception type escapes and fails the
        // calling test, so a crash in loading can't pass for a refusal.
        try {
            CampaignLevelConfig config;
            Engine::AssetReader reader(json, "levels/test.json");
            CampaignLevelConfig::Load(reader, config, *database);
            reader.Finish();
        } catch (const Engine::AssetError& e) {
            return e.what();
        }
        return {};
    }
    static ConfigDatabase* database;
};

// Stays null until the suite's set-up runs, and goes back to null after tear-down.
ConfigDatabase* CampaignLevelLoadTests::database = nullptr;

TEST_F(CampaignLevelLoadTests, AValidLevelLoadsAndTheHerbRoundsDefaultOrEmpty) {
    // Asserted before the loads, since names such as "archer" and "goblin_camp" can resolve only
    // against content that itself loaded properly.
    ASSERT_TRUE(database->IsValid());
    EXPECT_EQ(LoadWith(), "");
    EXPECT_EQ(LoadWith("IngredientSpawnRounds", "null"), "");
}

TEST_F(CampaignLevelLoadTests, BrokenLevelsAreRefusedWithTheirField) {
    // The error is matched as a part of the message, which is why the round cases can start at
    // "RoundDatas[0]" and leave out the outer path. An empty error marks a change that must still
    // load: a round without a group name is fine here because the base text also scripts a goblin.
    const struct {
        const char* change;
        const char* value;
        const char* error;
    } cases[] = {
        {"RoundDatas", "[]", "LevelData.RoundDatas: must not be empty"},
        {"RoundGolds", "[]", "LevelData.RoundGolds: must not be empty"},
        {"RoundGolds", "[-1]", "LevelData.RoundGolds[0]: must not be negative"},
        {"MaxWinCount", "2", "LevelData.MaxWinCount: must be between 1 and the number of rounds"},
        {"MaxHealth", "0", "LevelData.MaxHealth: must be at least 1"},
        {"IngredientSpawnRounds", "[0, -1]", "LevelData.IngredientSpawnRounds[1]: must not be negative"},
        {"possibleEnemyHeroes", R"(["goblin"])",
         "LevelData.possibleEnemyHeroes[0]: 'goblin' is not a hero of the roster"},
        {"startingCharacters", R"(["nobody"])",
         "LevelData.startingCharacters[0]: 'nobody' is not a hero of the roster"},
        {"round.monsterRoundGroups", R"("swamp")",
         "RoundDatas[0].monsterRoundGroups: unknown monster round groups 'swamp'"},
        {"round.enemyData", R"([{"characterId": "archer", "starCount": 1, "coordinate": {"x": 1, "y": 0, "z": 0}}])",
         "RoundDatas[0].enemyData[0].characterId: 'archer' is not a monster of the hordes"},
        {"round.enemyData", R"([{"characterId": "goblin", "starCount": 1, "coordinate": {"x": -1, "y": 0, "z": 0}}])",
         "RoundDatas[0].enemyData[0].coordinate: is not a cell of the enemy half of the board"},
        {"round.enemyData", R"([{"characterId": "goblin", "starCount": 5, "coordinate": {"x": 1, "y": 0, "z": 0}}])",
         "RoundDatas[0].enemyData[0].starCount: must be 1 to 4"},
        {"round.enemyData",
         R"([{"characterId": "goblin", "starCount": 1, "coordinate": {"x": 1, "y": 0, "z": 0}},
             {"characterId": "wolf", "starCount": 1, "coordinate": {"x": 1, "y": 0, "z": 0}}])",
         "RoundDatas[0].enemyData[1]: shares its cell with another unit"},
        {"round.enemyData",
         R"([{"characterId": "goblin", "starCount": 1, "coordinate": {"x": 1, "y": 0, "z": 0}, "itemdIds": ["axe"]}])",
         "RoundDatas[0].enemyData[0].itemdIds[0]: unknown item id 'axe'"},
        {"round.monsterRoundGroups", "\"\"", ""},
        {"round.shopDatas", R"([{"shopType": 3, "itemCount": 1}])", "RoundDatas[0].shopDatas[0].shopType"},
        {"round.isMonsterRound", "\"yes\"", "RoundDatas[0].isMonsterRound: expected a boolean"},
    };
    for (const auto& c : cases) {
        const std::string error = LoadWith(c.change, c.value);
        if (std::string(c.error).empty()) {
            EXPECT_EQ(error, "") << c.change;
        } else {
            // The file name and the field are looked for separately, so a refusal that names the
            // right field but not its file still fails.
            EXPECT_NE(error.find(std::string("levels/test.json: ")), std::string::npos) << error;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.change << " " << c.value << " gave: " << error;
        }
    }
    // A monster round with neither scripted monsters nor groups has no opponent.
    Engine::Json json = *Engine::ParseJson(R"({"LevelData": {"Id": "t", "MaxHealth": 1, "MaxWinCount": 1,
        "RoundGolds": [1], "possibleEnemyHeroes": [], "RoundDatas": [{"isMonsterRound": true}]}})");
    CampaignLevelConfig config;
    Engine::AssetReader reader(json, "levels/t.json");
    // Finish is not called here, so the refusal has to come from Load itself.
    EXPECT_THROW(CampaignLevelConfig::Load(reader, config, *database), Engine::AssetError);
}

} // namespace
