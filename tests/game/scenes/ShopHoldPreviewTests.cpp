// A held shop card previews its offer, as a player presses and holds it: a hero offer in the
// character sheet, an item offer in the item detail window; the release closes the preview and
// buys nothing. And an inventory item carried over the board marks the heroes it suits.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "game/content/CharacterData.h"
#include "game/content/ItemData.h"
#include "game/expedition/CharacterIndicatorController.h"
#include "game/expedition/CharacterSheetUI.h"
#include "game/expedition/CharacterShopItemUI.h"
#include "game/expedition/ItemDetailWindow.h"
#include "game/expedition/ItemShopItemUI.h"
#include "game/expedition/ItemTooltip.h"
#include "tests/game/scenes/ShopPhaseDriver.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace ShopTests;
using namespace Quellor::Game;
using Tovane::BaseServices::TovaneServices;
using Tovane::BaseServices::Windows::Window;

// Drives holds, taps and carries through the scripted input source and checks what they leave
// behind in the window service, the roster, the purse and the inventory. Hold leaves the finger
// down so that a test can look at the open preview; Release must follow it before the next touch
// begins. Each test notes gold and heroes or starts from an empty inventory, so a purchase by
// mistake shows up as a difference.
class ShopHoldPreviewTests : public ShopPhaseDriver<TestSupport::EngineFixture> {
protected:
    // Turns the service's out-parameter into a plain result: the open window, or null when none
    // with that id is open. A test can thus check for opening and for closing with the same call.
    static Window* OpenWindow(const char* id) {
        Window* window = nullptr;
        return TovaneServices::WindowService()->IsWindowOpen(id, window) ? window : nullptr;
    }

    // Down on the card for half a second (past its hold threshold), still down.
    void Hold(const ShopItemUI& card) {
        source.Touch(0, Centre(card));
        // The touch stays in place for 30 scripted frames, and the 31 steps below play the press
        // itself as well as those frames.
        source.NextFrame(30);
        StepFrames(31);
    }

    void Release() {
        // Ends the touch that Hold began; the three frames let the scene see the release and close
        // the preview before a test looks.
        source.Release(0);
        StepFrames(3);
    }
};

TEST_F(ShopHoldPreviewTests, HoldingAHeroOfferPreviewsItInTheSheetAndTheReleaseClosesItWithoutBuying) {
    Open({Round({Step(ShopType::CharacterShop, 3, false)})}, 30);
    StepFrames(2);
    const std::size_t heroes = roster->LiveCharacters().size();
    const int gold = economy->currentGold;
    // The cast relies on the step above being a CharacterShop one; an item step lays out cards of
    // another type.
    auto* card = static_cast<CharacterShopItemUI*>(Cards()[0]);

    Hold(*card);
    Window* open = OpenWindow(CharacterSheetUI::WindowId);
    ASSERT_NE(open, nullptr) << "the hold opens the sheet";
    auto* sheet = open->gameObject().GetComponent<CharacterSheetUI>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->IsPreview());
    EXPECT_EQ(sheet->characterName->text(), card->GetCharacterShopItemData()->characterData->name);
    EXPECT_EQ(sheet->ShownCharacter(), nullptr) << "a preview follows no board hero";

    Release();
    EXPECT_EQ(OpenWindow(CharacterSheetUI::WindowId), nullptr) << "the release closes it";
    EXPECT_EQ(roster->LiveCharacters().size(), heroes) << "and buys nothing";
    EXPECT_EQ(economy->currentGold, gold);

    // A short tap still buys, and opens no preview.
    Tap(Centre(*Cards()[0]));
    EXPECT_EQ(roster->LiveCharacters().size(), heroes + 1);
    EXPECT_EQ(OpenWindow(CharacterSheetUI::WindowId), nullptr);
}

// First the plain hold, then the same hold while a board hero's sheet is open. The step is not
// one-selection and nothing gets bought, so the first card is still on offer for the second half.
TEST_F(ShopHoldPreviewTests, HoldingAnItemOfferShowsItsTooltipUnlessABoardHerosSheetIsOpen) {
    Open({Round({Step(ShopType::ItemShop, 2, false)})}, 30);
    StepFrames(2);
    const int gold = economy->currentGold;
    auto* card = static_cast<ItemShopItemUI*>(Cards()[0]);
    const ItemData* item = card->GetItemShopItemData()->itemData;
    ASSERT_NE(item, nullptr);

    Hold(*card);
    Window* open = OpenWindow(ItemDetailWindow::WindowId);
    ASSERT_NE(open, nullptr) << "the hold opens the item detail window";
    auto* detail = open->gameObject().GetComponent<ItemDetailWindow>();
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->GetItemTooltip(), nullptr);
    EXPECT_EQ(detail->GetItemTooltip()->title->text(), item->name);
    Release();
    EXPECT_EQ(OpenWindow(ItemDetailWindow::WindowId), nullptr);
    EXPECT_TRUE(inventory->ItemSlots().empty()) << "the release of a hold buys nothing";
    EXPECT_EQ(economy->currentGold, gold);

    // A selected board hero's sheet stays; the hold previews nothing and still buys nothing.
    CharacterBase* hero = roster->LiveCharacters().front();
    Tap(ScreenPointOf(*hero));
    StepSeconds(0.6);
    ASSERT_NE(OpenWindow(CharacterSheetUI::WindowId), nullptr) << "the tap on the hero opens its sheet";
    Hold(*Cards()[0]);
    EXPECT_EQ(OpenWindow(ItemDetailWindow::WindowId), nullptr);
    Release();
    EXPECT_TRUE(inventory->ItemSlots().empty());
    EXPECT_EQ(economy->currentGold, gold);
}

TEST_F(ShopHoldPreviewTests, AnItemCarriedOverTheBoardMarksTheHeroesOfItsRoleUntilItIsDropped) {
    Open({Round({})}, 30);
    CharacterBase* hero = roster->LiveCharacters().front();
    const CharacterRole heroRole = hero->GetCharacterData()->characterRole;
    // Picks a role that surely differs from the hero's: a MagicalSupport hero gets PhysicalTank,
    // and a hero of any other role gets MagicalSupport.
    const CharacterRole otherRole =
        heroRole == CharacterRole::MagicalSupport ? CharacterRole::PhysicalTank : CharacterRole::MagicalSupport;
    CharacterIndicatorController* indicators = CharacterIndicatorController::Instance();
    ASSERT_NE(indicators, nullptr);
    // Copies of a configured item, so that the role can be changed without touching the shared
    // data. The inventory is handed their addresses, so each slot is removed again while the
    // copies still live.
    ItemData suited(*ConfigDatabase::Game().GetItemDatas().Items[0]);
    suited.bestRole = heroRole;
    ItemData unsuited(suited);
    unsuited.bestRole = otherRole;

    // The unsuited item expects no mark at all, rather than marks on every hero for want of a
    // match.
    const struct {
        const ItemData* item;
        std::vector<CharacterBase*> marked;
    } cases[] = {{&suited, {hero}}, {&unsuited, {}}};
    for (const auto& c : cases) {
        inventory->AddItem(c.item);
        StepFrames(2);
        ASSERT_EQ(inventory->ItemSlots().size(), 1u);
        const Engine::Vector2 from = Centre(*inventory->ItemSlots()[0]);
        const Engine::Vector2 to{from.x, from.y - 150};
        source.Touch(0, from);
        for (int i = 1; i <= 6; ++i) {
            source.NextFrame();
            // Six equal moves cover the 150 units: the touch is 25 away from the slot after the
            // first, 75 after the third and 150 after the last.
            source.Move(0, from + (to - from) * (i / 6.0f));
        }
        StepFrames(8);
        EXPECT_EQ(indicators->RoleMarked(), c.marked) << "while carried";
        source.Release(0);
        StepFrames(3);
        EXPECT_TRUE(indicators->RoleMarked().empty()) << "the drop clears the marks";
        ASSERT_EQ(inventory->ItemSlots().size(), 1u) << "dropped on empty ground it stays";
        // Empties the inventory for the next case, which expects its own item to be the only slot.
        inventory->RemoveItem(inventory->ItemSlots().front());
        StepFrames(2);
    }
}

} // namespace
