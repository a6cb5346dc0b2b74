// The battle scene's tooltips and their building blocks on the base scene's services: where the
// panels open for a target's place on the screen, the board character's tooltip following its
// character by handle (a hit, a death, a removal, another selection) and closing on a tap outside,
// the ability and item views, the icon rows, and the stat rows keyed by what they show.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CombatManager.h"
#include "game/battle/DamageData.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/abilities/BaseAbility.h"
#include "game/content/CharacterData.h"
#include "game/content/CharacterStats.h"
#include "game/content/ConfigDatabase.h"
#include "game/content/ItemData.h"
#include "game/content/StatModifier.h"
#include "game/expedition/AbilitySlotController.h"
#include "game/expedition/AbilityTooltip.h"
#include "game/expedition/CharacterTooltip.h"
#include "game/expedition/CharacterTooltipController.h"
#include "game/expedition/GameInputController.h"
#include "game/expedition/ItemTooltip.h"
#include "game/expedition/PanelWidgets.h"
#include "game/expedition/StatsUI.h"
#include "game/expedition/TooltipController.h"
#include "game/expedition/TooltipPrefabs.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/scenes/BattleSceneFixture.h"

namespace {

using namespace Quellor::Game;
using Engine::Vector2;

TEST(TooltipPlacement, TheItemAndAbilityPanelOpensTowardTheMiddleAndAwayFromTheNearEdge) {
    struct Case {
        Vector2 at;
        Vector2 anchor, pivot;
        float width;
    };
    // 540 x 960: thirds of the width end at 178.2 and 356.4, the lower half at 480.
    const Case cases[] = {
        {{10, 100}, {1, 1}, {0, 0}, 0.6f * 530},        // left, lower: to the right and above
        {{178.2f, 700}, {1, 0}, {0, 1}, 0.6f * 361.8f}, // exactly a third: still the left third
        {{270, 700}, {0.5f, 0}, {0.5f, 1}, 0.6f * 540}, // middle, upper: centred below
        {{500, 480}, {0, 1}, {1, 0}, 0.6f * 500},       // right, exactly half the height: lower
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        EXPECT_EQ(TooltipController::GetAnchorBasedOnScreen(c.at), c.anchor);
        EXPECT_EQ(TooltipController::GetPivotBasedOnScreen(c.at), c.pivot);
        EXPECT_NEAR(TooltipController::GetWidthBasedOnScreen(c.at), c.width, 0.01f);
    }
}

TEST(TooltipPlacement, TheCharacterTooltipOpensBesideItsCharacterTowardTheMiddle) {
    struct Case {
        Vector2 at;
        Vector2 anchor, pivot;
    };
    const Case cases[] = {
        {{100, 100}, {1, 1}, {0, 0}},       // lower left: above and to the right
        {{400, 900}, {0, 0}, {1, 1}},       // upper right: below and to the left
        {{270, 316.8f}, {0, 1}, {1, 0}},    // half the width is the right half; a third of the height the lower third
        {{100, 480}, {1, 0.5f}, {0, 0.5f}}, // the middle third: centred
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        EXPECT_EQ(CharacterTooltipController::GetAnchorBasedOnScreen(c.at), c.anchor);
        EXPECT_EQ(CharacterTooltipController::GetPivotBasedOnScreen(c.at), c.pivot);
    }
}

class TooltipTests : public GameTests::BattleSceneFixture {
protected:
    void SetUp() override {
        BattleSceneFixture::SetUp();
        input = std::make_unique<Engine::InputSystem>(&source);
        const GameTests::TooltipStage stage = GameTests::TooltipStage::Build();
        board = stage.board;
        tooltips = stage.tooltips;
        characterTooltips = stage.characterTooltips;
        StepFrames(2);
    }
    void TearDown() override {
        input.reset();
        EngineFixture::TearDown();
    }

    CharacterTooltip* Shown() const { return dynamic_cast<CharacterTooltip*>(characterTooltips->CurrentTooltip()); }
    bool PanelOpen() const { return characterTooltips->tooltipPanel->gameObject().activeSelf(); }
    static float Fill(const Engine::Handle<ValueSlider>& bar) { return bar->slider->value(); }

    CharacterBase& NewHero(const char* id) { return *roster->CreateCharacter(ConfigDatabase::Game().FindCharacter(id)); }

    Engine::ScriptedInputSource source;
    std::unique_ptr<Engine::InputSystem> input;
    GameInputController* board = nullptr;
    TooltipController* tooltips = nullptr;
    CharacterTooltipController* characterTooltips = nullptr;
};

TEST_F(TooltipTests, TheCharacterTooltipFollowsItsCharacterAndHidesWhenDeselectedOrTappedOutside) {
    ASSERT_NE(characterTooltips, nullptr);
    CharacterBase& hero = *roster->LiveCharacters().front();
    board->onCharacterSelected.Raise(hero);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(Shown()->Character(), &hero);
    EXPECT_EQ(Shown()->characterName->text(), hero.GetCharacterData()->name);
    EXPECT_FALSE(Shown()->statsUI->StatUIs().empty());

    // A hit moves the bars at once.
    combat->isCombat = true;
    DamageData hit(DamageType::Physical, hero.Stats());
    hit.amount = hero.StatValue("max_health") * 0.25f;
    hero.TakeDamage(nullptr, hit);
    EXPECT_LT(Fill(Shown()->healthSlider), 1.0f);
    combat->isCombat = false;
    hero.OnStatsChangeHandler();

    // A tap inside keeps it; a tap anywhere else hides it in that frame.
    StepFrames(1);
    const Engine::Rect panel = characterTooltips->tooltipPanel->ScreenRect();
    source.Click(panel.center());
    StepFrames(3);
    EXPECT_TRUE(PanelOpen());
    const Vector2 outside{panel.center().x < 270 ? 520.0f : 20.0f, 20.0f};
    source.Click(outside);
    StepFrames(3);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(characterTooltips->CurrentTooltip(), nullptr);

    // A tap on its ability icon keeps it and opens the ability's tooltip.
    board->onCharacterSelected.Raise(hero);
    ASSERT_NE(Shown(), nullptr);
    StepFrames(1);
    ASSERT_FALSE(Shown()->activeAbilitySlotsController->AbilitySlotUIs().empty());
    const AbilitySlotUI& slot = *Shown()->activeAbilitySlotsController->AbilitySlotUIs().front();
    source.Click(Engine::RectTransform::Of(slot.gameObject())->ScreenRect().center());
    StepFrames(3);
    EXPECT_TRUE(PanelOpen());
    auto* ability = dynamic_cast<AbilityTooltip*>(tooltips->CurrentTooltip());
    ASSERT_NE(ability, nullptr);
    EXPECT_EQ(ability->title->text(), hero.ActiveAbility()->Name);

    board->onCharacterDeselected.Raise(hero);
    EXPECT_FALSE(PanelOpen());
}

TEST_F(TooltipTests, ASecondSelectionReplacesTheTooltipAndAGoneCharacterClosesIt) {
    CharacterBase& first = *roster->LiveCharacters().front();
    CharacterBase& second = NewHero("archer");
    board->onCharacterSelected.Raise(first);
    const Engine::Handle<Tooltip> old(characterTooltips->CurrentTooltip());
    board->onCharacterSelected.Raise(second);
    StepFrames(1);
    EXPECT_FALSE(old) << "the old copy is destroyed";
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->Character(), &second);
    first.AddItem(ConfigDatabase::Game().GetItemDatas().Items.front().get());
    EXPECT_EQ(Shown()->itemSlotsController->ItemSlotUIs().size(), 0u);

    // A death keeps the tooltip on its last state: an empty health bar.
    combat->isCombat = true;
    DamageData kill(DamageType::Physical, second.Stats());
    kill.amount = 1000000.0f;
    second.TakeDamage(nullptr, kill);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_FLOAT_EQ(Fill(Shown()->healthSlider), 0.0f);
    combat->isCombat = false;

    // Removed from the board, the character takes its tooltip with it; nothing reads it after.
    roster->RemoveCharacter(second);
    StepFrames(2);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(characterTooltips->CurrentTooltip(), nullptr);
    EXPECT_FALSE(logs->Contains("Exception"));
}

TEST_F(TooltipTests, AnAbilityViewListsTheModifiersOfTheStarLevelAndPoolsItsRows) {
    const CharacterData& archer = *ConfigDatabase::Game().FindCharacter("archer");
    const BaseAbility* arrow = archer.activeAbilityData;
    ASSERT_NE(arrow, nullptr);
    Engine::Transform& target = tooltips->transform();

    tooltips->ShowAbilityTooltip(arrow, target, nullptr);
    auto* view = dynamic_cast<AbilityTooltip*>(tooltips->CurrentTooltip());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Stats().size(), 1u);
    EXPECT_EQ(view->Stats()[0]->value->text(), "(base + 30) x 1.5"); // the first star level
    EXPECT_EQ(view->title->text(), arrow->Name);

    CharacterBase& twoStars = NewHero("archer");
    twoStars.SetCharacterStars(2);
    tooltips->ShowAbilityTooltip(twoStars.ActiveAbility(), target, &twoStars);
    view = dynamic_cast<AbilityTooltip*>(tooltips->CurrentTooltip());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Stats().size(), 1u);
    EXPECT_EQ(view->Stats()[0]->value->text(), "(base + 50) x 1.5");

    // No data: the tooltip closes and nothing opens.
    tooltips->ShowAbilityTooltip(nullptr, target, nullptr);
    EXPECT_EQ(tooltips->CurrentTooltip(), nullptr);
    EXPECT_FALSE(tooltips->tooltipPanel->gameObject().activeSelf());
}

TEST_F(TooltipTests, AnItemViewHidesAMissingIconAndABlankName) {
    ItemData item(*ConfigDatabase::Game().GetItemDatas().Items.front());
    Engine::Transform& target = tooltips->transform();
    tooltips->ShowItemTooltip(&item, target);
    auto* view = dynamic_cast<ItemTooltip*>(tooltips->CurrentTooltip());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->iconImage->gameObject().activeSelf());
    EXPECT_TRUE(view->title->gameObject().activeSelf());
    std::size_t rows = 0;
    for (StatUI* statRow : Engine::FindObjectsOfType<StatUI>()) rows += statRow->transform().IsChildOf(view->transform()) ? 1 : 0;
    EXPECT_EQ(rows, item.statModifiers.size());

    item.icon.clear();
    item.name = "  ";
    tooltips->ShowItemTooltip(&item, target);
    view = dynamic_cast<ItemTooltip*>(tooltips->CurrentTooltip());
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->iconImage->transform().parent()->gameObject().activeSelf());
    EXPECT_FALSE(view->title->gameObject().activeSelf());
}

TEST_F(TooltipTests, AnAbilityRowKeepsOneIconPerAbility) {
    auto& rowObject = PanelWidgets::Rect("Row", &tooltips->transform());
    auto& row = rowObject.gameObject().AddComponent<AbilitySlotController>();
    row.abilitiesParent = &rowObject;
    const BaseAbility* ability = ConfigDatabase::Game().FindCharacter("archer")->activeAbilityData;
    row.Setup(std::vector<const BaseAbility*>(5, ability), nullptr);
    ASSERT_EQ(row.AbilitySlotUIs().size(), 5u);
    const Engine::Handle<AbilitySlotUI> kept = row.AbilitySlotUIs()[2];
    const Engine::Handle<AbilitySlotUI> dropped = row.AbilitySlotUIs()[4];
    row.Setup(std::vector<const BaseAbility*>(3, ability), nullptr);
    StepFrames(1);
    EXPECT_EQ(row.AbilitySlotUIs().size(), 3u);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(kept->abilityIcon->sprite(), ability->Icon);
    row.Setup({}, nullptr);
    EXPECT_FALSE(rowObject.gameObject().activeSelf());

    // An icon of a board character's own ability lets go of it with the character: a tap on it
    // afterwards opens nothing and reads nothing.
    CharacterBase& hero = NewHero("archer");
    row.Setup({hero.ActiveAbility()}, &hero);
    AbilitySlotUI& slot = *row.AbilitySlotUIs().front();
    EXPECT_EQ(slot.AbilityData(), hero.ActiveAbility());
    slot.OnButtonClick();
    EXPECT_NE(tooltips->CurrentTooltip(), nullptr);
    tooltips->HideTooltip();
    roster->RemoveCharacter(hero);
    StepFrames(1);
    EXPECT_EQ(slot.AbilityData(), nullptr);
    slot.OnButtonClick();
    EXPECT_EQ(tooltips->CurrentTooltip(), nullptr);
}

TEST_F(TooltipTests, StatRowsSayOnlyWhatMattersAndAreKeyedByWhatTheyShow) {
    auto& listObject = PanelWidgets::Rect("Stats", &tooltips->transform());
    auto& list = listObject.gameObject().AddComponent<StatsUI>();
    list.statsParent = &listObject;
    list.statTemplate = Engine::Prefabs::Find(TooltipPrefabs::StatRow);
    CharacterStats stats({Stat("max_health", 100), Stat("max_mana", 0), Stat("mana_regen", 5), Stat("physical_damage", 0),
                          Stat("magical_damage", 30), Stat("health_regen", 0), Stat("range", 3), Stat("armor", 2)});
    auto ids = [&list] {
        std::vector<std::string> out;
        for (const auto& row : list.StatUIs()) out.push_back(row->StatId());
        return out;
    };
    list.Setup("a", stats, true);
    EXPECT_EQ(ids(), (std::vector<std::string>{"magical_damage", "armor"}));
    list.Setup("b", stats, false);
    EXPECT_EQ(ids(), (std::vector<std::string>{"max_health", "max_mana", "magical_damage", "armor"}));
    // The same source refreshes in place: a value that drops to 0 keeps its row.
    stats.GetStatById("magical_damage")->InitialValue = 0;
    const Engine::Handle<StatUI> magical = list.StatUIs()[2];
    list.Setup("b", stats, false);
    EXPECT_TRUE(magical == list.StatUIs()[2]);
    EXPECT_EQ(magical->value->text(), "0.0");

    // Board characters are keyed by identity: the same one refreshes, another (or a new one in a
    // gone one's place) rebuilds.
    CharacterBase& first = NewHero("archer");
    list.Setup(first, first.Stats(), true);
    const Engine::Handle<StatUI> row = list.StatUIs().front();
    list.Setup(first, first.Stats(), true);
    EXPECT_TRUE(row == list.StatUIs().front());
    roster->RemoveCharacter(first);
    StepFrames(1);
    CharacterBase& next = NewHero("archer");
    list.Setup(next, next.Stats(), true);
    StepFrames(1);
    EXPECT_FALSE(row) << "the gone character's rows were rebuilt";
    EXPECT_FALSE(list.StatUIs().empty());
}

TEST_F(TooltipTests, AStatRowShowsAModifiersTextAndKeepsItsLookForAnUnknownStat) {
    auto* row = Engine::Prefabs::Find(TooltipPrefabs::StatRow)->Instantiate(&tooltips->transform()).GetComponent<StatUI>();
    ASSERT_NE(row, nullptr);
    const struct {
        StatModifier modifier;
        const char* text;
    } cases[] = {{{"armor", 10, 0}, "+10"}, {{"armor", 0, 1.5f}, "x1.5"}, {{"armor", 5, 2}, "(base + 5) x 2"}};
    for (const auto& c : cases) {
        row->Setup(c.modifier);
        EXPECT_EQ(row->value->text(), c.text);
        EXPECT_EQ(row->title->text(), "Armor");
    }
    row->Setup(Stat("no_such_stat", 1));
    EXPECT_TRUE(logs->Contains("Stat data not found for ID: no_such_stat"));
    EXPECT_EQ(row->title->text(), "Armor");
}

} // namespace
