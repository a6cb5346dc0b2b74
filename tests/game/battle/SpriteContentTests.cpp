// Every sprite name the content hands to the screens is a look of the sprite registry, so no
// hero, monster, item, currency, herb, potion, chest, ability, power-up or reward shows the loud
// fallback.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/CurrencyService/CurrencyServiceSettings.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/text/Format.h"
#include "game/battle/abilities/BaseAbility.h"
#include "game/content/ConfigDatabase.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Quellor::Game;

class SpriteContentTests : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Paths::SetAssetsPath((TestSupport::SourceDir() / "assets").string());
        ASSERT_TRUE(sprites.LoadFromAssets().ok);
        ASSERT_TRUE(database.Load()) << database.Errors().front();
    }

    // Adds the name, saying where the content names it.
    void Expect(const std::string& where, const std::string& sprite) { named.push_back({where, sprite}); }

    Engine::SpriteRegistry sprites;
    ConfigDatabase database;
    std::vector<std::pair<std::string, std::string>> named;
};

const char* ChestName(ChestType type) {
    switch (type) {
    case ChestType::Small:
        return "small_chest";
    case ChestType::Medium:
        return "medium_chest";
    case ChestType::Rare:
        return "rare_chest";
    }
    return "";
}

TEST_F(SpriteContentTests, EverySpriteTheContentNamesResolves) {
    for (const CharacterDatas* list : {&database.GetCharacterDatas(), &database.GetWholeCharacterDatas()}) {
        for (const CharacterData* c : list->Characters) Expect("character " + c->id, c->icon);
        for (const CharacterRoleIcon& role : list->characterRoleIcons) Expect("role icon", role.icon);
    }
    ASSERT_FALSE(database.GetMonsterDatas().empty());
    for (const CharacterData* m : database.GetMonsterDatas()) Expect("monster " + m->id, m->icon);
    for (const auto& item : database.GetItemDatas().Items) Expect("item " + item->id, item->icon);
    for (const auto& ingredient : database.GetRecipeData().Ingredients)
        Expect("ingredient " + ingredient->IngredientId, ingredient->Icon);
    for (const auto& potion : database.GetRecipeData().Potions) Expect("potion " + potion->PotionId, potion->Icon);
    for (const BaseAbility* ability : database.GetAbilities()) {
        Expect("ability " + ability->AbilityId, ability->Icon);
        Expect("ability background " + ability->AbilityId, ability->Background);
    }
    for (const StatData& stat : database.GetStatsData().statDatas) {
        Expect("stat " + stat.id, stat.icon);
        Expect("stat background " + stat.id, stat.iconBackground);
    }
    // A power-up is shown by the stat it raises.
    for (const PowerUpData& powerUp : database.GetPowerUpSettings().powerUpDatas)
        for (const PowerUpData::RarityData& rarity : powerUp.rarityDatas) {
            const StatData* stat = nullptr;
            for (const StatData& s : database.GetStatsData().statDatas)
                if (s.id == rarity.modifier.Id) stat = &s;
            ASSERT_NE(stat, nullptr) << powerUp.id;
            Expect("power-up " + powerUp.id, stat->icon);
        }
    for (const RewardConfig& reward : database.GetRewardConfigs().rewardConfigs) {
        Expect("reward " + reward.Id, reward.Icon);
        Expect("reward background " + reward.Id, reward.Background);
    }
    for (const ChestRewardConfig& chest : database.GetChestManagerConfig().chestRewardRanges) {
        const RewardConfig* reward = database.GetRewardConfigs().FindContaining(ChestName(chest.chestType));
        ASSERT_NE(reward, nullptr) << ChestName(chest.chestType);
        Expect("chest " + reward->Id, reward->Icon);
    }
    for (const FeatureConfig* feature : database.GetFeatureConfigs())
        Expect("feature " + feature->featureId, feature->featureIcon);

    Tovane::BaseServices::CurrencyServices::CurrencyServiceSettings currencies;
    const std::string file = "settings/CurrencyServiceSettings.json";
    Engine::FileReadResult read = Engine::Files::ReadAllBytes(Engine::Paths::Combine(Engine::Paths::AssetsPath(), file));
    ASSERT_TRUE(read.Ok()) << read.error;
    std::string error;
    ASSERT_TRUE(LoadCurrencyServiceSettings(Engine::Json::parse(read.data), file, currencies, error)) << error;
    for (const auto& currency : currencies.currencyConfigs) Expect("currency " + currency->currencyId, currency->currencySprite);

    // The player icons the profile window offers.
    for (int i = 1; i <= 12; ++i) Expect("player icon", Engine::Format("player_icon_{0:00}", i));

    ASSERT_GT(named.size(), 100u);
    for (const auto& [where, sprite] : named) {
        EXPECT_FALSE(sprite.empty()) << where << " names no sprite";
        EXPECT_NE(sprites.Find(sprite), nullptr) << where << " names the unknown sprite '" << sprite << "'";
    }
}

// What the brief screens must tell apart at a glance has a picture of its own.
TEST_F(SpriteContentTests, HeroesMonstersItemsAndAbilitiesEachHaveTheirOwnPicture) {
    std::vector<std::string> icons;
    for (const CharacterData* c : database.GetWholeCharacterDatas().Characters) icons.push_back(c->icon);
    for (const CharacterData* m : database.GetMonsterDatas()) icons.push_back(m->icon);
    std::vector<std::string> items;
    for (const auto& item : database.GetItemDatas().Items) items.push_back(item->icon);
    std::vector<std::string> abilities;
    for (const BaseAbility* ability : database.GetAbilities()) abilities.push_back(ability->Icon);
    for (const std::vector<std::string>* group : {&icons, &items, &abilities}) {
        std::set<std::string> pictures, names;
        for (const std::string& name : *group) {
            if (!names.insert(name).second) continue; // a monster may also be a hero
            const Engine::SpriteLook* look = sprites.Find(name);
            ASSERT_NE(look, nullptr) << name;
            EXPECT_FALSE(look->picture.empty()) << name << " has no picture";
            EXPECT_FALSE(look->glyph.empty()) << name << " has no letters for a missing picture font";
            EXPECT_TRUE(pictures.insert(look->picture).second) << name << " repeats a picture of its group";
        }
    }
}

} // namespace
