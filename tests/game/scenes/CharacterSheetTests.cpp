// The character sheet window on the battle scene, opened through the window service as the screen
// switcher opens it: it shows a hero in full and follows it live, sells the player's own heroes
// outside a fight only, previews a shop hero from its definition, and lets go of a character it
// no longer shows, one that is gone, and everything when its window closes.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CombatManager.h"
#include "game/battle/DamageData.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/content/CharacterData.h"
#include "game/content/ConfigDatabase.h"
#include "game/content/ItemData.h"
#include "game/content/StatIds.h"
#include "game/expedition/AbilitySlotUI.h"
#include "game/expedition/CharacterSheetUI.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/GameEconomyManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/scenes/BattleSceneFixture.h"

namespace {

using namespace Quellor::Game;

class CharacterSheetTests : public GameTests::BattleSceneFixture {
protected:
    void SetUp() override {
        BattleSceneFixture::SetUp();
        StepFrames(2);
    }

    CharacterSheetUI& Open() {
        auto* windows = Tovane::BaseServices::TovaneServices::WindowService();
        auto* sheet = windows->Create<CharacterSheetUI>(CharacterSheetUI::WindowId);
        EXPECT_NE(sheet, nullptr);
        sheet->Show();
        return *sheet;
    }

    CharacterBase& Hero() { return *roster->LiveCharacters().front(); }

    static const ItemData* Item(const std::string& id) {
        for (const auto& item : ConfigDatabase::Game().GetItemDatas().Items)
            if (item->id == id) return item.get();
        return nullptr;
    }

    static std::string Text(const Engine::Handle<Engine::Text>& text) { return text ? text->text() : ""; }
    static float Fill(const Engine::Handle<ValueSlider>& bar) { return bar->slider->value(); }
};

TEST_F(CharacterSheetTests, AHeroIsShownInFullWithItsSellPriceAndFollowedLive) {
    CharacterBase& hero = Hero();
    hero.AddItem(Item("iron_plate"));
    CharacterSheetUI& sheet = Open();
    sheet.Setup(hero);

    EXPECT_EQ(Text(sheet.characterName), hero.GetCharacterData()->name);
    EXPECT_EQ(sheet.characterImage->sprite(), hero.GetCharacterData()->icon);
    ASSERT_TRUE(sheet.sellButton->gameObject().activeSelf());
    EXPECT_TRUE(sheet.sellButton->interactable());
    EXPECT_EQ(Text(sheet.sellPrice), std::to_string(roster->CalculateSellPrice(hero)));
    EXPECT_EQ(sheet.itemSlotsController->ItemSlotUIs().size(), 1u);
    EXPECT_EQ(sheet.ActiveAbilityInstances().size(), hero.ActiveAbility() != nullptr ? 1u : 0u);
    EXPECT_EQ(sheet.PassiveAbilityInstances().size(), hero.PassiveAbilities().size());
    for (const auto& row : sheet.statsUI->StatUIs()) {
        EXPECT_NE(row->StatId(), StatIds::MaxHealth);
        EXPECT_NE(row->StatId(), StatIds::MaxMana);
        EXPECT_NE(row->StatId(), StatIds::Range);
    }
    // The sell block stays below the ability panels; the frame keeps 100 units at each side.
    const Engine::Transform* block = sheet.sellButton->transform().parent();
    EXPECT_EQ(block->GetSiblingIndex(), block->parent()->childCount() - 1);
    EXPECT_FLOAT_EQ(sheet.parentRect->offsetMin().x, 100.0f);
    EXPECT_FLOAT_EQ(sheet.parentRect->offsetMax().x, -100.0f);
    // The active panel's icon explains nothing more than the panel does.
    if (!sheet.ActiveAbilityInstances().empty()) {
        EXPECT_FALSE(
            sheet.ActiveAbilityInstances().front()->gameObject().GetComponentInChildren<AbilitySlotUI>()->canShowTooltip);
    }

    // A second item rebuilds the sheet: the row and the rows' values follow.
    hero.AddItem(Item("giant_belt"));
    EXPECT_EQ(sheet.itemSlotsController->ItemSlotUIs().size(), 2u);

    // A hit moves the bars at once; a shield shows stacked past the health.
    combat->isCombat = true;
    const float max = hero.StatValue(StatIds::MaxHealth);
    hero.CurrentShield = 0.0f;
    hero.CurrentHealth = max * 0.5f;
    DamageData hit(DamageType::Physical, hero.Stats());
    hit.amount = 0.0f;
    hero.TakeDamage(nullptr, hit);
    EXPECT_NEAR(Fill(sheet.healthSlider), 0.5f, 1e-4f);
    EXPECT_NEAR(Fill(sheet.shieldSlider), 0.0f, 1e-4f); // no shield: an empty bar (0 of 1)
    hero.CurrentShield = max * 0.2f;
    hero.TakeDamage(nullptr, hit);
    EXPECT_NEAR(Fill(sheet.shieldSlider), 0.7f, 1e-4f);
    EXPECT_NEAR(Fill(sheet.healthSlider), 0.5f, 1e-4f);
    // During a fight nothing is sold, and the button is gone at the next refresh.
    hero.OnStatsChangeHandler();
    EXPECT_FALSE(sheet.sellButton->gameObject().activeSelf());
    const int gold = GameEconomyManager::Instance()->CurrentGold();
    sheet.OnSellButtonClick();
    EXPECT_EQ(GameEconomyManager::Instance()->CurrentGold(), gold);
    EXPECT_TRUE(roster->IsCharacterOwned(hero));
    combat->isCombat = false;
}

TEST_F(CharacterSheetTests, SellingPaysTheRosterPriceAndTheSheetLetsGoOfTheSoldHero) {
    CharacterBase& hero = Hero();
    CharacterSheetUI& sheet = Open();
    sheet.Setup(hero);
    const int price = roster->CalculateSellPrice(hero);
    const int gold = GameEconomyManager::Instance()->CurrentGold();
    sheet.OnSellButtonClick();
    EXPECT_EQ(GameEconomyManager::Instance()->CurrentGold(), gold + price);
    EXPECT_FALSE(sheet.sellButton->interactable());
    StepFrames(2);
    EXPECT_EQ(sheet.ShownCharacter(), nullptr);
    // A second click on the stale sheet sells nothing.
    sheet.OnSellButtonClick();
    EXPECT_EQ(GameEconomyManager::Instance()->CurrentGold(), gold + price);
    sheet.Close();
    StepFrames(2);
}

TEST_F(CharacterSheetTests, ATapOnTheSellButtonSellsTheHero) {
    Engine::ScriptedInputSource source;
    Engine::InputSystem input(&source);
    CharacterBase& hero = Hero();
    const Engine::Handle<CharacterBase> handle(&hero);
    CharacterSheetUI& sheet = Open();
    sheet.Setup(hero);
    StepSeconds(0.5); // the window's fade-in
    const int price = roster->CalculateSellPrice(hero);
    const int gold = GameEconomyManager::Instance()->CurrentGold();
    source.Click(Engine::RectTransform::Of(sheet.sellButton->gameObject())->ScreenRect().center());
    StepFrames(4);
    EXPECT_EQ(GameEconomyManager::Instance()->CurrentGold(), gold + price);
    EXPECT_FALSE(handle);
}

TEST_F(CharacterSheetTests, AnEnemyUnitShowsNoSellButton) {
    GameCharacterData record;
    record.characterId = "goblin";
    record.starCount = 1;
    record.coordinate = {1, 0, 0};
    CharacterBase* foe = EnemyManager::Instance()->PlaceCharacter(ConfigDatabase::Game().FindCharacter("goblin"), record);
    ASSERT_NE(foe, nullptr);
    CharacterSheetUI& sheet = Open();
    sheet.Setup(*foe);
    EXPECT_FALSE(sheet.sellButton->gameObject().activeSelf());
    const int gold = GameEconomyManager::Instance()->CurrentGold();
    sheet.OnSellButtonClick();
    EXPECT_EQ(GameEconomyManager::Instance()->CurrentGold(), gold);
}

TEST_F(CharacterSheetTests, APreviewShowsTheDefinitionAndNothingOfTheCharacterShownBefore) {
    CharacterBase& hero = Hero();
    hero.AddItem(Item("iron_plate"));
    CharacterSheetUI& sheet = Open();
    sheet.Setup(hero);
    ASSERT_EQ(sheet.itemSlotsController->ItemSlotUIs().size(), 1u);

    const CharacterData& archer = *ConfigDatabase::Game().FindCharacter("archer");
    sheet.Setup(archer);
    EXPECT_TRUE(sheet.IsPreview());
    EXPECT_EQ(Text(sheet.characterName), archer.name);
    EXPECT_TRUE(sheet.description->gameObject().activeSelf());
    EXPECT_EQ(Text(sheet.description), archer.shortDescription);
    EXPECT_FALSE(sheet.sellButton->gameObject().activeSelf());
    EXPECT_EQ(sheet.itemSlotsController->ItemSlotUIs().size(), 0u);
    EXPECT_FALSE(sheet.itemSlotsController->itemsParent->gameObject().activeSelf());
    EXPECT_NEAR(Fill(sheet.healthSlider), 1.0f, 1e-5f);
    EXPECT_EQ(Text(sheet.manaSlider->valueText), "80.0/80.0"); // the first level's mana
    EXPECT_EQ(sheet.ActiveAbilityInstances().size(), 1u);
    // The shown hero is kept but sold by nobody: the preview's sell does nothing.
    EXPECT_EQ(sheet.ShownCharacter(), &hero);
    const int gold = GameEconomyManager::Instance()->CurrentGold();
    sheet.OnSellButtonClick();
    EXPECT_EQ(GameEconomyManager::Instance()->CurrentGold(), gold);
    // ...and no longer followed.
    hero.AddItem(Item("giant_belt"));
    EXPECT_EQ(Text(sheet.characterName), archer.name);
    EXPECT_EQ(sheet.itemSlotsController->ItemSlotUIs().size(), 0u);

    // A definition without a short description hides the text; one without an active ability
    // gets no active panel.
    const CharacterData& wolf = *ConfigDatabase::Game().FindCharacter("wolf");
    sheet.Setup(wolf);
    EXPECT_EQ(sheet.description->gameObject().activeSelf(), !wolf.shortDescription.empty());
    EXPECT_TRUE(sheet.ActiveAbilityInstances().empty());
}

TEST_F(CharacterSheetTests, ASecondCharacterTakesOverAndAClosedWindowListensToNobody) {
    auto heroes = roster->LiveCharacters();
    CharacterBase& first = *heroes.front();
    CharacterBase* second =
        heroes.size() > 1 ? heroes[1] : roster->CreateCharacter(ConfigDatabase::Game().FindCharacter("archer"));
    ASSERT_NE(second, nullptr);
    CharacterSheetUI& sheet = Open();
    sheet.Setup(first);
    sheet.Setup(*second);
    first.AddItem(Item("iron_plate"));
    EXPECT_EQ(Text(sheet.characterName), second->GetCharacterData()->name);
    EXPECT_EQ(sheet.itemSlotsController->ItemSlotUIs().size(), second->EquippedItems().size());

    // Closed, the window goes and the characters' later changes reach nothing.
    sheet.Close();
    StepFrames(30);
    Tovane::BaseServices::Windows::Window* open = nullptr;
    EXPECT_FALSE(Tovane::BaseServices::TovaneServices::WindowService()->IsWindowOpen(CharacterSheetUI::WindowId, open));
    second->AddItem(Item("giant_belt"));
    first.OnStatsChangeHandler();
    EXPECT_FALSE(logs->Contains("Exception"));
}

} // namespace
