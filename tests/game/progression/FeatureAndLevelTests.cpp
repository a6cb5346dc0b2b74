#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/progression/FeatureSystem.h"
#include "game/progression/PlayerLevelSystem.h"
#include "tests/game/ServicesFixture.h"

namespace {

using namespace Quellor::Game;
using Type = FeatureConfig::FeatureType;

// Experience at the start of each default-curve level: T(level - 1).
int ExpForLevel(int level) {
    return PlayerLevelData().CalculateTotalExpForNextLevel(level - 1);
}

class PlayerLevelSystemTests : public GameTests::ServicesFixture {
protected:
    void ConfigureSettings(Tovane::BaseServices::TovaneSettings& settings) override {
        settings.windowServiceSettings.windows.push_back(
            WindowEntry("level_up_window", WindowTemplate("test_level_up_window")));
    }
    static int OpenLevelUpWindows() {
        int count = 0;
        for (auto* window : Engine::FindObjectsOfType<Tovane::BaseServices::Windows::Window>())
            if (window->Id() == "level_up_window" && !window->IsClosed()) ++count;
        return count;
    }
    PlayerLevelSystem& Start() {
        PlayerLevelSystem& system = AddSystem<PlayerLevelSystem>("PlayerLevelSystem");
        system.playerLevelData = &curve;
        StepFrames(7); // start, then the 5-frame wait before the level is remembered
        return system;
    }
    PlayerLevelData curve;
};

TEST_F(PlayerLevelSystemTests, TheLevelFollowsTheDisplayedExperience) {
    PlayerLevelSystem& system = Start();
    EXPECT_EQ(PlayerLevelSystem::Instance(), &system);
    EXPECT_EQ(system.GetCurrentPlayerLevel(), 1);
    Currency().ModifyCurrency(PlayerLevelSystem::ExpCurrencyId, 314, false);
    EXPECT_EQ(system.GetCurrentExp(), 314);
    EXPECT_EQ(system.GetCurrentPlayerLevel(), 3);
    // While the fly-in holds experience back, the shown level lags too.
    Currency().ModifyCurrency(PlayerLevelSystem::ExpCurrencyId, 0, false);
    Currency().AddFakeCurrency(PlayerLevelSystem::ExpCurrencyId, -20.0f);
    EXPECT_EQ(system.GetCurrentPlayerLevel(), 2);
    EXPECT_FLOAT_EQ(system.GetLevelProgress(207), 0.5f);
}

TEST_F(PlayerLevelSystemTests, OneLevelUpIsCelebratedOnceWithTheLastLevel) {
    PlayerLevelSystem& system = Start();
    std::vector<int> raised;
    auto subscription = system.OnLevelUp.Subscribe([&](int level) { raised.push_back(level); });
    EXPECT_FALSE(system.CheckIsLeveledUp()) << "nothing new right after start";
    EXPECT_EQ(system.LevelUpWindow(), nullptr);

    Currency().ModifyCurrency(PlayerLevelSystem::ExpCurrencyId, ExpForLevel(4), false);
    EXPECT_TRUE(system.CheckIsLeveledUp());
    EXPECT_FALSE(system.CheckIsLeveledUp());
    EXPECT_EQ(raised, std::vector<int>{4});
    ASSERT_NE(system.LevelUpWindow(), nullptr);
    EXPECT_FALSE(system.LevelUpWindow()->IsHidden());
    EXPECT_EQ(OpenLevelUpWindows(), 1);
}

TEST_F(PlayerLevelSystemTests, ALevelReachedWhileTheGameWasClosedIsNotCelebrated) {
    Currency().ModifyCurrency(PlayerLevelSystem::ExpCurrencyId, ExpForLevel(6), false);
    PlayerLevelSystem& system = Start();
    EXPECT_FALSE(system.CheckIsLeveledUp());
}

// Five features: one open from the start (level 0), two Store configurations, and levels 3 to 6.
class FeatureSystemTests : public GameTests::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        configs = {
            {"history", "Battle History", 0, true, Type::BattleHistory, ""},
            {"heroes", "Heroes", 3, true, Type::Heroes, ""},
            {"store_a", "Store", 6, true, Type::Store, ""},
            {"store_b", "Store", 4, true, Type::Store, ""},
            {"potions", "Potions", 5, true, Type::Potion, ""},
        };
    }
    void Start(int playerLevel) {
        Currency().ModifyCurrency(PlayerLevelSystem::ExpCurrencyId, ExpForLevel(playerLevel), false);
        levels = &AddSystem<PlayerLevelSystem>("PlayerLevelSystem");
        StepFrames(1);
        features = &AddSystem<FeatureSystem>("FeatureSystem");
        for (const FeatureConfig& config : configs) features->featureConfigs.push_back(&config);
        subscription =
            features->OnFeatureUnlocked.Subscribe([&](const FeatureConfig* c) { unlocked.push_back(c->featureId); });
        StepFrames(6);
    }
    std::vector<std::string> Unlocked() {
        std::vector<std::string> ids;
        for (const FeatureConfig& config : configs)
            if (features->IsUnlocked(&config)) ids.push_back(config.featureId);
        return ids;
    }
    void LevelUpTo(int level) {
        Currency().ModifyCurrency(PlayerLevelSystem::ExpCurrencyId, ExpForLevel(level) - levels->GetCurrentExp(),
                                  false);
        ASSERT_TRUE(levels->CheckIsLeveledUp());
    }

    std::vector<FeatureConfig> configs;
    PlayerLevelSystem* levels = nullptr;
    FeatureSystem* features = nullptr;
    Engine::Subscription subscription;
    std::vector<std::string> unlocked;
};

TEST_F(FeatureSystemTests, TheStartPassUnlocksWhatIsDueWithoutEvents) {
    Start(5);
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"history", "heroes", "store_b", "potions"}));
    EXPECT_TRUE(unlocked.empty());
    EXPECT_EQ(
        Save().GetTypeData<FeatureSystemEntity>()->Serialize(),
        R"({"UnlockedFeatures":{"history":true,"heroes":true,"store_b":true,"potions":true},"Name":"feature_system"})");
    // Kinds: one of two Store configurations is enough; a kind without configurations is locked.
    EXPECT_TRUE(features->IsUnlocked(Type::Store));
    EXPECT_FALSE(features->IsUnlocked(Type::Leaderboard));
}

TEST_F(FeatureSystemTests, ALevelUpAnnouncesEachFeatureItOpensInOrder) {
    Start(2);
    EXPECT_EQ(Unlocked(), std::vector<std::string>{"history"});
    LevelUpTo(4);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"heroes", "store_b"}));
    LevelUpTo(7);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"heroes", "store_b", "store_a", "potions"}));
    // The level-0 feature came from the start pass and is never announced.
    EXPECT_EQ(Unlocked().size(), 5u);

    RestartGame();
    Start(7);
    EXPECT_EQ(Unlocked().size(), 5u);
}

TEST_F(FeatureSystemTests, ASecondFeatureSystemRemovesItself) {
    Start(5);
    FeatureSystem* first = features;
    Engine::Handle<FeatureSystem> second = &AddSystem<FeatureSystem>("FeatureSystem (2)");
    StepFrames(2);
    EXPECT_EQ(FeatureSystem::Instance(), first);
    EXPECT_FALSE(second);
    LevelUpTo(6);
    EXPECT_EQ(unlocked, std::vector<std::string>{"store_a"}) << "the first keeps its subscriptions";
}

} // namespace
