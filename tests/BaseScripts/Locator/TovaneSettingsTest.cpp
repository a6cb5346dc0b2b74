#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/LevelService/LevelConfigRegistry.h"
#include "BaseScripts/Runtime/TovaneSettings.h"
#include "engine/platform/Paths.h"
#include "tests/BaseScripts/Support/BaseServicesFixture.h"

namespace {

using namespace Tovane::BaseServices;

class StubLevel : public LevelServices::LevelConfig {
public:
    LevelServices::LevelData* GetLevelData() override { return nullptr; }
    Engine::Task<void> LoadLevel() override { return Engine::CompletedTask(); }
    Engine::Task<void> UnloadLevel() override { return Engine::CompletedTask(); }
};

class TovaneSettingsTest : public TestSupport::BaseServicesFixture {
protected:
    void TearDown() override {
        Engine::Paths::SetAssetsPath({});
        BaseServicesFixture::TearDown();
    }
    // An assets folder of the test's own.
    void UseAssets(std::initializer_list<std::pair<const char*, const char*>> files) {
        const auto root = DataDir() / "assets";
        for (const auto& [path, text] : files) {
            std::filesystem::create_directories((root / path).parent_path());
            std::ofstream(root / path) << text;
        }
        Engine::Paths::SetAssetsPath(root.string());
    }
};

TEST_F(TovaneSettingsTest, TheGamesSettingsAssetsLoadWithoutARefusal) {
    Engine::Paths::SetAssetsPath((TestSupport::SourceDir() / "assets").string());
    for (int i = 1; i <= 10; ++i) {
        const std::string id = (i < 10 ? "level_0" : "level_") + std::to_string(i);
        LevelServices::LevelConfigRegistry::Register(id, std::make_shared<StubLevel>());
    }
    auto settings = LoadTovaneSettings();
    EXPECT_FALSE(logs->Contains("refused")) << (logs->Lines().empty() ? "" : logs->Lines().front().message);
    EXPECT_TRUE(settings->debugLog);
    EXPECT_EQ(settings->levelServiceSettings.LevelCount("default"), 10);
    EXPECT_TRUE(settings->levelServiceSettings.LoadLevelIfFirstLevelNotCompleted());
    EXPECT_NE(settings->currencyServiceSettings.GetCurrencyConfig("gold"), nullptr);
    EXPECT_NE(settings->currencyServiceSettings.GetCurrencyConfig("gem"), nullptr);
    EXPECT_NE(settings->currencyServiceSettings.GetCurrencyConfig("exp"), nullptr);
    EXPECT_EQ(settings->poolServiceSettings.defaultPoolCapacity, 100);
    EXPECT_EQ(settings->poolServiceSettings.defaultPoolPreload, 5);
    ASSERT_NE(settings->sceneServiceSettings.menuSceneConfig, nullptr);
}

TEST_F(TovaneSettingsTest, ABrokenAssetIsRefusedByFileAndFieldAndItsServiceUsesDefaults) {
    struct Case {
        const char* what;
        const char* levelAsset;
        const char* expected;
    } cases[] = {
        {"not JSON", "{\"levelSets\": [", "settings/Levels.json: is not valid JSON"},
        {"wrong type", R"({"loadLevelIfFirstLevelNotCompleted": "yes"})",
         "settings/Levels.json: loadLevelIfFirstLevelNotCompleted: expected a boolean"},
        {"unknown member", R"({"loadLevelIfFirstLevelNotCompletd": true})", "settings/Levels.json: loadLevelIfFirstLevelNotCompletd"},
        {"unknown level id", R"({"levelSets": [{"id": "default", "levels": ["nowhere"]}]})",
         "settings/Levels.json: levelSets[0].levels[0]: no level asset has the id 'nowhere'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        logs->Clear();
        UseAssets({{"settings/Tovane.json",
                    R"({"levelServiceSettings": "settings/Levels.json", "poolServiceSettings": "settings/Pools.json", "debugLog": false})"},
                   {"settings/Levels.json", c.levelAsset},
                   {"settings/Pools.json", R"({"defaultPoolPreload": 2})"}});
        auto settings = LoadTovaneSettings("settings/Tovane.json");
        EXPECT_TRUE(logs->Contains(c.expected));
        EXPECT_TRUE(logs->Contains("the level service uses its default settings"));
        EXPECT_FALSE(settings->levelServiceSettings.LoadLevelIfFirstLevelNotCompleted());
        EXPECT_TRUE(settings->levelServiceSettings.levelSets.empty());
        // The other assets still count.
        EXPECT_EQ(settings->poolServiceSettings.defaultPoolPreload, 2);
        EXPECT_FALSE(settings->debugLog);
    }
}

TEST_F(TovaneSettingsTest, AMissingLocatorAssetLeavesEveryServiceOnDefaultsAndStartUpGoesOn) {
    UseAssets({});
    auto settings = LoadTovaneSettings("settings/Missing.json");
    EXPECT_TRUE(logs->Contains("settings/Missing.json: file not found"));
    EXPECT_TRUE(settings->debugLog);

    StartServices(settings);
    EXPECT_NE(TovaneServices::WindowService(), nullptr);
    EXPECT_TRUE(logs->Contains("found no WindowCanvas"));
}

} // namespace
