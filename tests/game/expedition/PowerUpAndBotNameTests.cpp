// Power-up offers and picks, and bot names, where they could stall a run or break a bot.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "game/battle/PlayerNameGenerator.h"
#include "game/content/PowerUpSettings.h"
#include "game/expedition/GamePowerUpManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using Quellor::Game::GamePowerUpManager;
using Quellor::Game::PlayerNameGenerator;
using Quellor::Game::PowerUpData;
using Quellor::Game::PowerUpSettings;
using Quellor::Game::StatModifier;

class PowerUpTests : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadTestScene([](Engine::Scene&) {});
        manager = &Engine::GameObject::Create("PowerUps").AddComponent<GamePowerUpManager>();
        manager->powerUpSettings = &settings;
        StepFrames(1);
    }
    static PowerUpData Data(const char* id, PowerUpData::Rarity rarity) {
        PowerUpData data;
        data.id = id;
        data.rarityDatas.push_back({rarity, StatModifier("armor", 1, 0)});
        return data;
    }
    PowerUpSettings settings;
    GamePowerUpManager* manager = nullptr;
};

TEST_F(PowerUpTests, ADrawOnARarityWithNothingLeftIsSkippedAndNoEntryRepeats) {
    using R = PowerUpData::Rarity;
    settings.roundChances = {{{{R::Common, 1.0f}, {R::Rare, 1.0f}}}};
    settings.powerUpDatas = {Data("a", R::Common)};
    for (int i = 0; i < 20; ++i) {
        const auto offer = manager->SelectThreePowerUp();
        ASSERT_LE(offer.size(), 1u) << "one common entry and an empty rare pool";
        for (const auto& entry : offer) EXPECT_EQ(entry.rarity, R::Common);
    }
    settings.powerUpDatas.clear();
    EXPECT_TRUE(manager->SelectThreePowerUp().empty());
}

TEST_F(PowerUpTests, ASecondPickForTheSameRoundIsIgnored) {
    manager->AddPlayerPowerUp(2, StatModifier("armor", 5, 0));
    manager->AddPlayerPowerUp(2, StatModifier("max_health", 50, 0));
    ASSERT_EQ(manager->PlayerPowerUps().size(), 1u);
    EXPECT_EQ(manager->PlayerPowerUps()[0].first, "selected_power_up_2");
    EXPECT_EQ(manager->PlayerPowerUps()[0].second.Id, "armor");
    EXPECT_TRUE(logs->Contains("already taken"));
}

TEST_F(PowerUpTests, WithoutAnActiveLevelBeyondTheFirstNothingIsOfferedAndNoWindowOpens) {
    manager->OnRoundStart(1, {});
    EXPECT_FALSE(manager->CanShowPowerUp(1));
    EXPECT_TRUE(manager->CurrentOffer().empty());
}

TEST(PlayerNameGeneratorTests, NamesSplitAtLineBreaksAndAnEmptyListGivesTheFallbackName) {
    EXPECT_EQ(PlayerNameGenerator::SplitNames("Ann\r\nBo\n\n\rCy"), (std::vector<std::string>{"Ann", "Bo", "Cy"}));
    const auto saved = PlayerNameGenerator::names;
    PlayerNameGenerator::names.clear();
    EXPECT_EQ(PlayerNameGenerator::GetRandomPlayerName(), PlayerNameGenerator::FallbackName);
    PlayerNameGenerator::names = {"Only"};
    EXPECT_EQ(PlayerNameGenerator::GetRandomPlayerName(), "Only");
    PlayerNameGenerator::names = saved;
}

} // namespace
