#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/content/CharacterStats.h"
#include "game/expedition/ItemSystem.h"
#include "game/progression/FeatureSystem.h"
#include "game/progression/PlayerLevelSystem.h"
#include "tests/game/ServicesFixture.h"

namespace {

using namespace Quellor::Game;
using Strings = std::vector<std::string>;

// Catalogue: sword, shield, staff start; bow unlocks at 2 and boots at 3; the shield's unlock
// entry repeats a starting item.
class ItemSystemTests : public GameTests::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        for (const char* id : {"sword", "shield", "staff", "bow", "boots"}) {
            auto item = std::make_unique<ItemData>();
            item->id = id;
            item->name = id;
            item->statModifiers = {StatModifier("armor", 5.0f, 0.0f)};
            catalogue.Items.push_back(std::move(item));
        }
        catalogue.StartingItems = {catalogue.FindById("sword"), catalogue.FindById("shield"),
                                   catalogue.FindById("staff")};
        catalogue.UnlockLevels = {
            {catalogue.FindById("boots"), 3}, {catalogue.FindById("shield"), 1}, {catalogue.FindById("bow"), 2}};
    }
    ItemSystem& Start(int playerLevel) {
        Currency().ModifyCurrency(PlayerLevelSystem::ExpCurrencyId,
                                  PlayerLevelData().CalculateTotalExpForNextLevel(playerLevel - 1), false);
        AddSystem<PlayerLevelSystem>("PlayerLevelSystem");
        ItemSystem& system = AddSystem<ItemSystem>("ItemSystem");
        system.ItemDatas = &catalogue;
        StepFrames(1);
        return system;
    }
    Strings Pool() { return Save().GetTypeData<ItemSystemEntity>()->unlockedItemIds; }

    ItemDatas catalogue;
};

TEST_F(ItemSystemTests, ANewPoolIsTheStartingItemsThenTheUnlocksDueFiveFramesLater) {
    ItemSystem& system = Start(3);
    EXPECT_EQ(ItemSystem::Instance(), &system);
    EXPECT_EQ(Pool(), (Strings{"sword", "shield", "staff"}));
    StepFrames(4);
    EXPECT_EQ(Pool(), (Strings{"sword", "shield", "staff"}));
    StepFrames(1);
    EXPECT_EQ(Pool(), (Strings{"sword", "shield", "staff", "boots", "bow"}));
    EXPECT_EQ(Save().GetTypeData<ItemSystemEntity>()->Serialize(),
              R"({"unlockedItemIds":["sword","shield","staff","boots","bow"],"Name":"item_system"})");
    EXPECT_EQ(system.GetItemDataById("bow"), catalogue.FindById("bow"));
    EXPECT_EQ(system.GetItemDataById("axe"), nullptr);
}

TEST_F(ItemSystemTests, DrawsWithoutDuplicatesGiveDifferentItemsOrNone) {
    ItemSystem& system = Start(1);
    StepFrames(6);
    for (int attempt = 0; attempt < 20; ++attempt) {
        auto drawn = system.GetRandomItem(3);
        ASSERT_TRUE(drawn.has_value());
        std::set<std::string> ids;
        for (const ItemData* item : *drawn) ids.insert(item->id);
        EXPECT_EQ(ids, (std::set<std::string>{"sword", "shield", "staff"}));
    }
    EXPECT_FALSE(system.GetRandomItem(4).has_value());
    EXPECT_TRUE(system.GetRandomItem(0).has_value());

    system.allowDuplicates = true;
    bool repeated = false;
    for (int attempt = 0; attempt < 50 && !repeated; ++attempt) {
        auto drawn = system.GetRandomItem(3);
        ASSERT_TRUE(drawn.has_value());
        std::set<const ItemData*> distinct(drawn->begin(), drawn->end());
        repeated = distinct.size() < 3;
    }
    EXPECT_TRUE(repeated) << "with duplicates an item may come twice";
}

TEST_F(ItemSystemTests, ASavedItemTheCatalogueNoLongerHoldsIsLeftOutOfDraws) {
    Save().CreateTypeData<ItemSystemEntity>(ItemSystemEntity::Key);
    Save().GetTypeData<ItemSystemEntity>()->unlockedItemIds = {"sword", "retired_axe"};
    Save().SetTypeData(Save().GetTypeData<ItemSystemEntity>());
    RestartGame();

    ItemSystem& system = Start(1);
    for (int attempt = 0; attempt < 10; ++attempt) {
        const ItemData* item = system.GetRandomItem();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->id, "sword");
    }
    EXPECT_FALSE(system.GetRandomItem(2).has_value()) << "only one drawable item";
    auto one = system.GetRandomItem(1);
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->at(0)->id, "sword");
    EXPECT_EQ(logs->Count("'retired_axe' is not in the catalogue"), 1);
    StepFrames(6);
    EXPECT_EQ(Pool().at(1), "retired_axe") << "the player's save keeps it";
}

TEST_F(ItemSystemTests, AFeatureUnlockRunsTheUnlockPassAgain) {
    FeatureConfig store{"store", "Store", 3, true, FeatureConfig::FeatureType::Store, ""};
    PlayerLevelSystem& levels = AddSystem<PlayerLevelSystem>("PlayerLevelSystem");
    StepFrames(1);
    FeatureSystem& features = AddSystem<FeatureSystem>("FeatureSystem");
    features.featureConfigs = {&store};
    ItemSystem& system = AddSystem<ItemSystem>("ItemSystem");
    system.ItemDatas = &catalogue;
    StepFrames(7);
    EXPECT_EQ(Pool().size(), 3u);

    Currency().ModifyCurrency(PlayerLevelSystem::ExpCurrencyId, 314, false); // level 3
    StepFrames(6);
    EXPECT_EQ(Pool().size(), 3u) << "experience alone does not run the pass";
    ASSERT_TRUE(levels.CheckIsLeveledUp());
    StepFrames(6);
    EXPECT_EQ(Pool(), (Strings{"sword", "shield", "staff", "boots", "bow"}));

    system.UnlockItem("boots");
    system.UnlockItem("axe");
    EXPECT_EQ(Pool(), (Strings{"sword", "shield", "staff", "boots", "bow", "axe"}));
}

TEST_F(ItemSystemTests, EveryCopyIsANewItemWhoseModifiersStayApartOnAHero) {
    const ItemData& sword = *catalogue.FindById("sword");
    const ItemData first = sword;
    const ItemData second = sword;
    EXPECT_NE(first.UniqueId(), second.UniqueId());
    EXPECT_NE(first.UniqueId(), sword.UniqueId());
    EXPECT_EQ(first.UniqueId().ToString().size(), 36u);

    CharacterStats hero({Stat("armor", 10.0f)});
    for (const ItemData* worn : {&first, &second})
        for (const StatModifier& modifier : worn->statModifiers)
            hero.AddStatModifier(worn->UniqueId().ToString(), modifier);
    EXPECT_FLOAT_EQ(hero.GetStatById("armor")->Value(), 20.0f);
    hero.RemoveStatModifier(first.UniqueId().ToString(), "armor");
    EXPECT_FLOAT_EQ(hero.GetStatById("armor")->Value(), 15.0f);
}

TEST_F(ItemSystemTests, ReforgingChangesOnlyTheGivenCopy) {
    ItemSystem& system = Start(1);
    ItemData copy = *catalogue.FindById("sword");
    system.ReforgeItem(copy);
    EXPECT_EQ(copy.id, "sword");
    EXPECT_NE(copy.name, "sword");
    EXPECT_EQ(catalogue.Items.size(), 5u);
    EXPECT_EQ(catalogue.FindById("sword")->name, "sword");
}

} // namespace
