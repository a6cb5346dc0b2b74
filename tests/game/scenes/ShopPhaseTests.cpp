// The battle scene's shop phase played through touches at the points its layout puts cards,
// buttons, item slots and heroes: buying heroes and items, equipping an item by dragging it onto a
// hero (and not onto an enemy or a summon), refreshing, passing and going to combat; and what the
// roster hands back to the inventory, what the run save keeps, and the shop's edge cases.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "game/content/CharacterData.h"
#include "game/content/ItemData.h"
#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "game/expedition/CharacterShopItemUI.h"
#include "game/expedition/CombatButton.h"
#include "game/expedition/ExpeditionEntity.h"
#include "game/expedition/ExpeditionSaveSystem.h"
#include "game/expedition/ItemShopGameEffectUI.h"
#include "game/expedition/ItemShopItemUI.h"
#include "game/expedition/ItemSlotsController.h"
#include "game/expedition/ItemSystem.h"
#include "game/scenes/ShopPhaseBuilder.h"
#include "tests/game/scenes/ShopPhaseDriver.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace ShopTests;
using namespace Quellor::Game;

// Plays whole shop phases by tapping and dragging at points read from the live layout, then
// compares the roster, gold, inventory, step index and run save with values noted beforehand. Open
// has to come first, as it fills the shop, roster, economy and inventory pointers that the tests
// and helpers use. A purchase or refresh may replace the cards, so anything needed from a card is
// read before the tap, and a Handle is kept where its destruction matters. A second fixture
// further down covers single steps and their limits.
class ShopPhaseTests : public ShopPhaseDriver<TestSupport::EngineFixture> {
protected:
    // Counts by name prefix: rfind with a start position of 0 can match only at the front, so an
    // object whose name adds a suffix to the template's name counts too.
    int ActiveDropParticles() const {
        int count = 0;
        for (auto* particles : Engine::FindObjectsOfType<Engine::ParticleSystem>())
            if (particles->gameObject().name.rfind(ShopPhaseBuilder::PurchaseParticleTemplate, 0) == 0) ++count;
        return count;
    }

    // Gives the first live hero that is not the one passed in, or null if there is none. With two
    // heroes on the board that is exactly the other one.
    CharacterBase* OtherHero(const CharacterBase* not_) const {
        for (CharacterBase* hero : roster->LiveCharacters())
            if (hero != not_) return hero;
        return nullptr;
    }

    // A goblin standing on the player's side that is not the player's: an enemy or a summon.
    CharacterBase* Stranger(Engine::Vector3Int cell, bool summon) {
        GameCharacterData record;
        record.characterId = "goblin";
        record.starCount = 1;
        record.coordinate = cell;
        return roster->CreateCharacterWithGameCharacterData(ConfigDatabase::Game().FindCharacter("goblin"), record, summon,
                                                            summon);
    }
};

// One run through two rounds. The first has two one-selection steps, so each purchase moves the
// shop on: index 0 sells a hero, 1 an item, and 2 is the free hero shop that follows the scripted
// steps. The second round has a single step, which is passed instead of bought from.
TEST_F(ShopPhaseTests, APlayerBuysHeroesAndAnItemEquipsItAndGoesThroughRefreshPassAndCombat) {
    Open({Round({Step(ShopType::CharacterShop, 3, true), Step(ShopType::ItemShop, 3, true)}),
          Round({Step(ShopType::ItemShop, 2, false)})},
         30);
    ASSERT_EQ(roster->LiveCharacters().size(), 1u) << "the starting barbarian";
    CharacterBase* starting = roster->LiveCharacters().front();
    EXPECT_EQ(economy->currentGold, 30);
    EXPECT_FALSE(Shown(shop->refreshButton.Get()));
    EXPECT_FALSE(Shown(shop->combatButton.Get()));
    EXPECT_FALSE(Shown(shop->passButton.Get())) << "a scripted step of the first round has no pass";

    // A hero: the card's tap places a second barbarian on the board with its drop particle.
    ASSERT_EQ(Cards().size(), 3u);
    // The price comes from the configuration, so a change to the hero's cost does not break the
    // gold check.
    const int heroPrice = ConfigDatabase::Game().FindCharacter("barbarian")->gold;
    Tap(Centre(*Cards()[0]));
    ASSERT_EQ(roster->LiveCharacters().size(), 2u);
    EXPECT_EQ(economy->currentGold, 30 - heroPrice);
    EXPECT_GT(ActiveDropParticles(), 0) << "the bought hero lands with its particle";
    CharacterBase* bought = OtherHero(starting);
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->GetCharacterData()->id, "barbarian");
    EXPECT_TRUE(roster->CanMerge(*bought, *starting)) << "a second equal hero can be merged";

    // An item: the one-selection purchase moves on to the free hero shop.
    EXPECT_EQ(shop->ShopDataIndex(), 1);
    EXPECT_EQ(shop->CurrentShopData().shopType, ShopType::ItemShop);
    StepFrames(2);
    ASSERT_EQ(Cards().size(), 3u);
    // Read before the tap, because the purchase replaces this step's cards. The item data itself
    // is still compared later, once the hero wears it.
    const ItemData* item = static_cast<ItemShopItemUI*>(Cards()[1])->GetItemShopItemData()->itemData;
    const int goldBeforeItem = economy->currentGold;
    Tap(Centre(*Cards()[1]));
    ASSERT_EQ(inventory->ItemSlots().size(), 1u);
    EXPECT_EQ(inventory->ItemSlots()[0]->GetItemData(), item);
    EXPECT_EQ(economy->currentGold, goldBeforeItem - item->gold);
    EXPECT_EQ(shop->CurrentShopData().shopType, ShopType::CharacterShop);
    EXPECT_TRUE(Shown(shop->refreshButton.Get()));
    EXPECT_TRUE(Shown(shop->combatButton.Get()));
    StepFrames(2);

    // Dropped on an enemy or on a summon, the item stays in the inventory.
    CharacterBase* enemy = Stranger({-4, 0, 1}, false);
    CharacterBase* summon = Stranger({-4, 0, -2}, true);
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(summon, nullptr);
    StepFrames(2);
    for (CharacterBase* stranger : {enemy, summon}) {
        // Makes sure the drop point really hits the stranger; a drag that missed would also leave
        // the item in the bar and pass for a refusal.
        ASSERT_EQ(ItemSlotUI::CharacterAt(ScreenPointOf(*stranger)), stranger) << "the drop lands on it";
        Drag(Centre(*inventory->ItemSlots()[0]), ScreenPointOf(*stranger));
        ASSERT_EQ(inventory->ItemSlots().size(), 1u) << (stranger == enemy ? "enemy" : "summon");
        EXPECT_TRUE(stranger->EquippedItems().empty());
        EXPECT_EQ(inventory->ItemSlots()[0]->transform().parent(), inventory->itemParent.Get()) << "back in the bar";
    }
    // Both strangers leave the board before the next drag, so that only the player's heroes can
    // receive the item.
    Engine::DestroyImmediate(&enemy->gameObject());
    roster->RemoveCharacter(*summon);
    StepFrames(2);

    // Dropped on the bought hero, it is equipped.
    Drag(Centre(*inventory->ItemSlots()[0]), ScreenPointOf(*bought));
    EXPECT_TRUE(inventory->ItemSlots().empty());
    ASSERT_EQ(bought->EquippedItems().size(), 1u);
    EXPECT_EQ(bought->EquippedItems()[0]->id, item->id);

    // Refresh: three new offers for one gold.
    const int goldBeforeRefresh = economy->currentGold;
    // A Handle turns false once its object is destroyed, which a raw pointer could not tell.
    const Engine::Handle<ShopItemUI> oldCard(Cards()[0]);
    Tap(Centre(*shop->refreshButton.Get()));
    EXPECT_EQ(economy->currentGold, goldBeforeRefresh - ShopUI::RefreshPrice);
    // The hero purchase took the index from 0 to 1, the item purchase to 2, and the refresh counts
    // as one more step, hence 3.
    EXPECT_EQ(shop->ShopDataIndex(), 3);
    ASSERT_EQ(Cards().size(), 3u);
    EXPECT_FALSE(oldCard) << "the old offers are gone";

    // Combat: the run switches and the panel goes.
    Tap(Centre(*shop->combatButton.Get()));
    EXPECT_EQ(run->CurrentState, ExpeditionState::Combat);
    // Either state will do, since the few frames a tap plays may end during the switch or after
    // it.
    EXPECT_TRUE(run->SwitchingToCombat() || CombatManager::Instance()->isCombat);
    EXPECT_TRUE(shop->IsHidden());
    EXPECT_FALSE(shop->CombatButton()->Button()->interactable()) << "one switch per click";
    // The next round can only be reached once this fight has its result, so the wait has a
    // generous limit of 3000 frames.
    ASSERT_TRUE(RunUntil([] { return CombatManager::Instance()->CombatResults().size() == 1; }, 3000));
    EXPECT_EQ(shop->ShopDataIndex(), 0) << "the fight's end starts the next round's steps afresh";

    // The next round's scripted step can be passed.
    const int before = run->round;
    run->EndRound();
    ASSERT_TRUE(RunUntil([&] { return run->round == before && !shop->IsHidden(); }, 120));
    StepSeconds(1.0);
    EXPECT_EQ(shop->CurrentShopData().shopType, ShopType::ItemShop);
    EXPECT_FALSE(Shown(shop->combatButton.Get()));
    ASSERT_TRUE(Shown(shop->passButton.Get()));
    // Taken after the fight and the round's end, so gold gained on the way does not count against
    // the pass.
    const int goldBeforePass = economy->currentGold;
    Tap(Centre(*shop->passButton.Get()));
    EXPECT_EQ(shop->CurrentShopData().shopType, ShopType::CharacterShop);
    EXPECT_EQ(economy->currentGold, goldBeforePass) << "a pass is free";
    EXPECT_FALSE(Shown(shop->passButton.Get()));
}

// The dragged hero brings item a, the target already wears b and c. After the merge the target
// still has two items and a goes to the inventory; selling the target then adds b and c behind it.
// The id lists are compared in order, so the order of the handover is part of the check.
TEST_F(ShopPhaseTests, MergedAwayAndRemovedHeroesHandTheirItemsToTheInventory) {
    Open({Round({})}, 30);
    CharacterBase* target = roster->LiveCharacters().front();
    CharacterBase* dragged = roster->CreateCharacter(ConfigDatabase::Game().FindCharacter("barbarian"));
    ASSERT_NE(dragged, nullptr);
    const ItemDatas& items = ConfigDatabase::Game().GetItemDatas();
    ASSERT_GE(items.Items.size(), 3u);
    const ItemData* a = items.Items[0].get();
    const ItemData* b = items.Items[1].get();
    const ItemData* c = items.Items[2].get();
    dragged->AddItem(a);
    target->AddItem(b);
    target->AddItem(c);

    // The first hero is merged into the second, so only the target may be used from here on.
    roster->MergeCharacters(*dragged, *target);
    EXPECT_EQ(target->StarCount, 2);
    ASSERT_EQ(target->EquippedItems().size(), 2u);
    ASSERT_EQ(inventory->ItemIds(), std::vector<std::string>{a->id}) << "what the target cannot wear is kept";

    roster->SellCharacter(*target);
    EXPECT_EQ(inventory->ItemIds(), (std::vector<std::string>{a->id, b->id, c->id})) << "a sold hero's items are kept";
}

TEST_F(ShopPhaseTests, TheInventoryAndTheShopStepAreSavedAndRestoredWithTheRun) {
    Open({Round({Step(ShopType::ItemShop, 3, false), Step(ShopType::ItemShop, 1, false)})}, 30);
    StepFrames(2);
    // The bought card leaves the shop, so its item is noted first.
    const ItemData* item = static_cast<ItemShopItemUI*>(Cards()[0])->GetItemShopItemData()->itemData;
    Tap(Centre(*Cards()[0]));
    ASSERT_EQ(inventory->ItemIds(), std::vector<std::string>{item->id});
    EXPECT_EQ(Cards().size(), 2u) << "not one-selection: only the bought card goes";
    // A step that is not one-selection stays open after a purchase, so the test moves to the
    // second step itself; Setup then lays out that step's cards.
    shop->SetShopDataIndex(1);
    shop->Setup();
    StepSeconds(1.0);
    const ExpeditionEntity* saved = ExpeditionSaveSystem::Instance()->GetExpeditionData();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->itemDatas, std::vector<std::string>{item->id});
    EXPECT_EQ(saved->shopDataIndex, 1);

    // Copied out first, because Open replaces the level object that owns these rounds.
    auto rounds = level->RoundDatas;
    RestartApplication();
    // The same rounds are needed again, as the saved index 1 has to point at the same step: one
    // item offer, and so one card.
    Open(rounds, 30);
    EXPECT_EQ(inventory->ItemIds(), std::vector<std::string>{item->id}) << "the waiting item is back";
    EXPECT_EQ(shop->ShopDataIndex(), 1) << "the resumed round opens at its saved step";
    EXPECT_EQ(Cards().size(), 1u);
}

TEST_F(ShopPhaseTests, AnItemStepAskingForMoreOffersThanAreUnlockedShowsTheOnesThereAre) {
    Open({Round({Step(ShopType::ItemShop, 99, false)})}, 30);
    StepFrames(2);
    // Finds how many items can be drawn by asking for one more each time until the request fails:
    // if 1 to 5 succeed and 6 fails, the count is 5. The step's 99 offers must shrink to this
    // number.
    int unlocked = 0;
    while (ItemSystem::Instance()->GetRandomItem(unlocked + 1)) ++unlocked;
    ASSERT_GT(unlocked, 0);
    EXPECT_EQ(static_cast<int>(Cards().size()), unlocked);
    std::vector<std::string> ids;
    for (ShopItemUI* card : Cards()) ids.push_back(static_cast<ItemShopItemUI*>(card)->GetItemShopItemData()->itemData->id);
    // adjacent_find compares neighbours only, so the ids are sorted to bring duplicates side by
    // side.
    std::sort(ids.begin(), ids.end());
    EXPECT_TRUE(std::adjacent_find(ids.begin(), ids.end()) == ids.end()) << "each unlocked item once";
}

// Both halves expect the same single hero for different reasons: first as the fallback when no
// hero has the item's role, then as a true match.
TEST_F(ShopPhaseTests, AnItemWithNoFurtherRoleSuitsHeroesByItsBestRoleAlone) {
    Open({Round({})}, 30);
    CharacterBase* hero = roster->LiveCharacters().front();
    const CharacterRole heroRole = hero->GetCharacterData()->characterRole;
    const CharacterRole otherRole =
        heroRole == CharacterRole::MagicalSupport ? CharacterRole::PhysicalTank : CharacterRole::MagicalSupport;
    // A copy whose further roles are cleared, so that bestRole alone decides and the shared
    // configuration stays as it was.
    ItemData lonely(*ConfigDatabase::Game().GetItemDatas().Items[0]);
    lonely.otherRoles.clear();

    lonely.bestRole = otherRole;
    inventory->AddItem(&lonely);
    EXPECT_EQ(inventory->GetCharactersWithItemRoles(), std::vector<CharacterBase*>{hero}) << "no hero of its role: every hero";
    lonely.bestRole = heroRole;
    EXPECT_EQ(inventory->GetCharactersWithItemRoles(), std::vector<CharacterBase*>{hero});
    // The inventory was given the address of a local, so the slot has to go before that local
    // does.
    inventory->RemoveItem(inventory->ItemSlots().front());
}

TEST_F(ShopPhaseTests, AOneSelectionPurchaseDestroysTheClickedCardOnlyAfterItsClick) {
    Open({Round({Step(ShopType::CharacterShop, 3, true), Step(ShopType::CharacterShop, 3, true)})}, 30);
    StepFrames(2);
    const Engine::Handle<ShopItemUI> clicked(Cards()[1]);
    bool aliveInClick = false;
    // The callback looks at the handle while the click is still running, the moment at which a
    // card destroyed too early would already be gone.
    auto selected = shop->OnShopItemSelected.Subscribe([&] { aliveInClick = static_cast<bool>(clicked); });
    int setups = 0;
    auto setup = shop->OnShopSetup.Subscribe([&] { ++setups; });
    // Clicked directly and not through a touch, so that no frame passes between the click and the
    // checks below. A tap would step three frames, and the card would be gone before anyone could
    // see that it had survived.
    clicked->BaseOnClick();
    EXPECT_EQ(setups, 1) << "the next step was laid out inside the click";
    EXPECT_TRUE(aliveInClick);
    EXPECT_TRUE(clicked) << "the clicked card outlives its own click";
    // The shop already lists the new step's cards, although the clicked one still exists until the
    // frame ends.
    EXPECT_EQ(Cards().size(), 3u) << "the next step's cards";
    StepFrames(1);
    EXPECT_FALSE(clicked) << "and goes at the frame's end";
}

TEST_F(ShopPhaseTests, ACardOutlivingItsShopClicksWithoutBuying) {
    Open({Round({Step(ShopType::CharacterShop, 3, false)})}, 30);
    StepFrames(2);
    // The handle tells whether the card still exists after the shop that listed it has been
    // destroyed.
    const Engine::Handle<ShopItemUI> card(Cards()[0]);
    const std::size_t heroes = roster->LiveCharacters().size();
    const int gold = economy->currentGold;
    // Moved out of the panel, the card is not destroyed along with the shop's own objects.
    card->transform().SetParent(shop->transform().parent(), true);
    // From here on the shop pointer must not be used; the checks go through the card's handle, the
    // roster and the economy, which were fetched separately.
    Engine::DestroyImmediate(&shop->gameObject());
    ASSERT_TRUE(card) << "cards go at the frame's end";
    card->BaseOnClick();
    EXPECT_EQ(roster->LiveCharacters().size(), heroes);
    EXPECT_EQ(economy->currentGold, gold);
    StepFrames(1);
    EXPECT_FALSE(card) << "the shop's cards go with it";
}

// Two refusals in turn, each with a single cause: first too little gold with room on the board,
// then a full board with plenty of gold.
TEST_F(ShopPhaseTests, AHeroCannotBeBoughtOnAFullBoardNorAnythingWithoutGold) {
    Open({Round({Step(ShopType::CharacterShop, 3, false), Step(ShopType::ItemShop, 1, false)})}, 2);
    StepFrames(2);
    const std::size_t heroes = roster->LiveCharacters().size();
    Tap(Centre(*Cards()[0]));
    EXPECT_EQ(roster->LiveCharacters().size(), heroes) << "the barbarian costs more than 2 gold";
    EXPECT_EQ(Cards().size(), 3u) << "a refused offer stays";
    EXPECT_EQ(economy->currentGold, 2);

    // Brings the purse from 2 to 102, so that the price can no longer be the reason for the second
    // refusal.
    economy->GainGold(100);
    // Creating heroes straight through the roster costs no gold; the loop ends at the first null,
    // when no further hero can be placed.
    while (roster->CreateCharacter(ConfigDatabase::Game().FindCharacter("barbarian")) != nullptr) {}
    const std::size_t full = roster->LiveCharacters().size();
    const int gold = economy->currentGold;
    Tap(Centre(*Cards()[0]));
    EXPECT_EQ(roster->LiveCharacters().size(), full);
    EXPECT_EQ(economy->currentGold, gold) << "no free cell: nothing is paid";
}

} // namespace

namespace {

using namespace ShopTests;
using namespace Quellor::Game;

// Adds nothing to the driver; these tests need only its touches and the pointers that Open fills.
class ShopStepTests : public ShopPhaseDriver<TestSupport::EngineFixture> {};

// Three presses on one card: held, slid off, and tapped. The first two buy nothing, so the card
// and its centre stay valid up to the last, which shows that the card can still sell.
TEST_F(ShopStepTests, AHeldCardPreviewsInsteadOfBuyingAndATouchSlidingOffItNeitherHoldsNorBuys) {
    Open({Round({Step(ShopType::CharacterShop, 3, false)})}, 30);
    StepFrames(2);
    const std::size_t heroes = roster->LiveCharacters().size();
    ShopItemUI* card = Cards()[0];
    const Engine::Vector2 at = Centre(*card);

    source.Touch(0, at);
    source.NextFrame(30); // half a second
    StepFrames(31);
    EXPECT_TRUE(card->IsHoldingDown());
    source.Release(0);
    StepFrames(3);
    EXPECT_EQ(roster->LiveCharacters().size(), heroes) << "the release of a hold does not buy";
    EXPECT_FALSE(card->IsHoldingDown()) << "the next press starts afresh";

    source.Touch(0, at);
    source.NextFrame();
    // Only y changes, which takes the finger off the card after a single frame. The 30 frames that
    // follow would be long enough for a hold had it stayed.
    source.Move(0, {at.x, 700});
    source.NextFrame(30);
    StepFrames(33);
    EXPECT_FALSE(card->IsHoldingDown()) << "the press left the card before it was held";
    source.Release(0);
    StepFrames(3);
    EXPECT_EQ(roster->LiveCharacters().size(), heroes);

    Tap(at);
    EXPECT_EQ(roster->LiveCharacters().size(), heroes + 1) << "a short tap buys";
}

TEST_F(ShopStepTests, AClosedShopLeavesOnlyTheCombatButtonWhichSwitchesOnce) {
    // The round's second argument closes the shop after its scripted steps, so the purchase leads
    // to a None step and not to the free hero shop.
    Open({Round({Step(ShopType::ItemShop, 1, true)}, true)}, 30);
    StepFrames(2);
    Tap(Centre(*Cards()[0]));
    EXPECT_EQ(shop->CurrentShopData().shopType, ShopType::None);
    EXPECT_TRUE(Cards().empty());
    EXPECT_FALSE(Shown(shop->refreshButton.Get()));
    EXPECT_FALSE(Shown(shop->passButton.Get()));
    ASSERT_TRUE(Shown(shop->combatButton.Get()));

    int switches = 0;
    auto counted = run->onSwitchToCombat.Subscribe([&](int, const RoundData&) { ++switches; });
    // Noted before the first tap, since going to combat hides the panel; the second tap then lands
    // on the same spot.
    const Engine::Vector2 fight = Centre(*shop->combatButton.Get());
    Tap(fight);
    auto* audio = Tovane::BaseServices::TovaneServices::AudioService();
    const auto* button = static_cast<const CombatButton*>(shop->CombatButton());
    ASSERT_NE(button->monsterCombatStartSound, nullptr);
    // Round marks its rounds as monster rounds, which is why this sound is expected and not the
    // plain click. The cast gives the null argument a type, so the call picks the overload that
    // takes a transform.
    EXPECT_TRUE(audio->IsSoundPlaying(button->monsterCombatStartSound, static_cast<Engine::Transform*>(nullptr)))
        << "a monster round starts with its own sound";
    EXPECT_FALSE(audio->IsSoundPlaying(button->clickSound, static_cast<Engine::Transform*>(nullptr)));
    Tap(fight);
    EXPECT_EQ(switches, 1);
}

TEST_F(ShopStepTests, ARefreshWithoutGoldIsIgnored) {
    // With no scripted steps the round opens at the free hero shop, which shows the refresh
    // button, and a purse of 0 cannot cover the price of one gold.
    Open({Round({})}, 0);
    ASSERT_TRUE(Shown(shop->refreshButton.Get()));
    int refreshes = 0;
    auto counted = shop->OnShopRefresh.Subscribe([&] { ++refreshes; });
    const int index = shop->ShopDataIndex();
    Tap(Centre(*shop->refreshButton.Get()));
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(shop->ShopDataIndex(), index);
    EXPECT_EQ(economy->currentGold, 0);
}

TEST_F(ShopStepTests, TheItemStepBackdropRunsOnlyDuringAnItemStep) {
    Open({Round({Step(ShopType::ItemShop, 1, true), Step(ShopType::CharacterShop, 3, true)})}, 30);
    auto* backdrop = Engine::FindObjectOfType<ItemShopGameEffectUI>();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_TRUE(backdrop->DropItems());
    EXPECT_TRUE(backdrop->canvasGroup->gameObject().activeSelf());
    std::size_t most = 0;
    for (int frame = 0; frame < 180; ++frame) {
        StepFrames(1);
        // Keeps the highest count seen over the 180 frames, as a single look could fall between
        // two drops. The peak has to be above zero and within the backdrop's own maximum.
        most = std::max(most, backdrop->DroppingItems().size());
    }
    EXPECT_GT(most, 0u);
    EXPECT_LE(most, static_cast<std::size_t>(backdrop->maxDroppingItemCount));

    Tap(Centre(*Cards()[0]));
    EXPECT_EQ(shop->CurrentShopData().shopType, ShopType::CharacterShop);
    // New drops stop as soon as the step changes, while the canvas object stays until its fade is
    // over, so it is checked only after a wait.
    EXPECT_FALSE(backdrop->DropItems());
    StepSeconds(0.6);
    EXPECT_FALSE(backdrop->canvasGroup->gameObject().activeSelf()) << "faded out";
}

// Builds a row of its own under the shop and feeds it a list that shrinks from five items to
// three, one and none. Changing the list is not enough: Setup is called after each change to bring
// the slots in line.
TEST_F(ShopStepTests, AnItemRowFollowsItsListHidesWhenEmptyAndEquipsNobody) {
    Open({Round({})}, 30);
    auto& rowObject = Engine::GameObject::Create<Engine::RectTransform>("Row", &shop->transform());
    auto& row = rowObject.AddComponent<ItemSlotsController>();
    auto& container = Engine::GameObject::Create<Engine::RectTransform>("Slots", &rowObject.transform());
    row.itemsParent = Engine::RectTransform::Of(container);
    std::vector<const ItemData*> items;
    for (const auto& item : ConfigDatabase::Game().GetItemDatas().Items)
        if (items.size() < 5) items.push_back(item.get());
    ASSERT_EQ(items.size(), 5u);

    row.Setup(&items);
    ASSERT_EQ(row.ItemSlotUIs().size(), 5u);
    // Index 3 is the first slot past the shortened list, so it must go while 0 to 2 remain. The
    // row drops it from its own list at once; the object is checked one frame later.
    const Engine::Handle<ItemSlotUI> fourth = row.ItemSlotUIs()[3];
    items.resize(3);
    row.Setup(&items);
    EXPECT_EQ(row.ItemSlotUIs().size(), 3u);
    EXPECT_EQ(row.ItemSlotUIs()[2]->GetItemData(), items[2]);
    StepFrames(1);
    EXPECT_FALSE(fourth) << "the slots past the list are destroyed";

    // A slot of a row is not the inventory's: dropped on a hero, it hands nothing over.
    items.resize(1);
    row.Setup(&items);
    StepFrames(2);
    CharacterBase* hero = roster->LiveCharacters().front();
    ItemSlotUI* shown = row.ItemSlotUIs()[0].Get();
    // The drop point is a hero who could wear the item, so the refusal comes from the slot
    // belonging to a row and not from a missed target.
    Drag(Centre(*shown), ScreenPointOf(*hero));
    EXPECT_TRUE(hero->EquippedItems().empty()) << "the item is not copied onto a second wearer";
    EXPECT_EQ(shown->transform().parent(), &container.transform());

    items.clear();
    row.Setup(&items);
    // An empty list switches off the container that holds the slots.
    EXPECT_FALSE(container.activeSelf());
}

} // namespace
