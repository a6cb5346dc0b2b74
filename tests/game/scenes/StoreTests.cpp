// The store played as a player plays it: touches at the cards' and buttons' screen points buy
// packs and chests with gems and gold, refuse what cannot be paid for, take the daily gift and
// watch the deals' countdown; and the purchase's rules on products made by hand.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/AssetReader.h"
#include "engine/json/DateTime.h"
#include "game/mainmenu/StoreDatas.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Image.h"
#include "game/content/CharacterData.h"
#include "game/content/ConfigDatabase.h"
#include "game/content/FeatureConfig.h"
#include "game/mainmenu/StoreMenuButton.h"
#include "game/progression/FeatureSystem.h"
#include "game/progression/CharacterSystem.h"
#include "game/progression/ChestManager.h"
#include "tests/game/scenes/StoreSceneDriver.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace StoreTests;
using namespace Quellor::Game;

class StoreTest : public StoreSceneDriver<TestSupport::EngineFixture> {
protected:
    // A null card counts as not tappable, so a test expecting false should first make sure the
    // card exists, as the daily gift test does.
    static bool Tappable(const StoreCard* card) { return card != nullptr && card->Button()->interactable(); }
    // Compares the vertical edges only, with one unit of slack: in a viewport from 100 to 600, a
    // block from 99.5 to 400 counts as in view.
    static bool InView(const Engine::RectTransform& viewport, const Engine::RectTransform& block) {
        const Engine::Rect v = viewport.ScreenRect();
        const Engine::Rect b = block.ScreenRect();
        return b.yMin() >= v.yMin() - 1 && b.yMax() <= v.yMax() + 1;
    }
};

TEST_F(StoreTest, PacksAreBoughtWithGemsAndGoldAndRefusedWithoutThem) {
    Open();
    // 15 gems pay for one pack at 10 and leave 5, too few for a second, so success and refusal
    // both follow from this one balance.
    SetBalance("gem", 15);
    SetBalance("gold", 0);

    // A gold pack priced in gems: the gold rises by its amount, then the gems fall by its price.
    Buy("200 Gold");
    EXPECT_EQ(Currency().GetCurrency("gold"), 200);
    EXPECT_EQ(Currency().GetCurrency("gem"), 5);
    EXPECT_EQ(PopUpText(), "Purchase Success!");
    EXPECT_EQ(OpenPurchaseWindow(), nullptr) << "the buy button closes the window";
    // The message has to be gone before the next purchase: a pop-up raised while another is
    // showing is dropped, and PopUpText() would still read the old one.
    StepSeconds(4.0);
    EXPECT_EQ(Engine::FindObjectOfType<FeedbackPopUp>(), nullptr) << "the message fades and goes";

    // Too few gems for another: refused, nothing changes, the store moves to the gem section.
    Buy("200 Gold");
    EXPECT_EQ(Currency().GetCurrency("gold"), 200);
    EXPECT_EQ(Currency().GetCurrency("gem"), 5);
    EXPECT_EQ(PopUpText(), "Not enough Gem");
    // The move to the gem section is animated, so its end position is checked after a wait and not
    // straight after the refusal.
    StepSeconds(1.2);
    EXPECT_TRUE(InView(*store->scrollRect->viewport.Get(), *Engine::RectTransform::Of(store->gemsParent->parent()->gameObject())))
        << "the gem section is scrolled into view";
    // Together with the 1.2 seconds above this outlasts the refusal message, so the next one can
    // appear.
    StepSeconds(3.5);

    // A gem pack priced in gold, first without enough gold, then with it.
    Buy("10 Gem");
    EXPECT_EQ(PopUpText(), "Not enough Gold");
    EXPECT_EQ(Currency().GetCurrency("gem"), 5);
    StepSeconds(4.0);
    // The boundary case: a balance equal to the price must be enough. The pack's 10 gems join the
    // 5 left over, which makes 15.
    SetBalance("gold", 500);
    Buy("10 Gem");
    EXPECT_EQ(Currency().GetCurrency("gem"), 15);
    EXPECT_EQ(Currency().GetCurrency("gold"), 0) << "priced exactly the balance";
}

TEST_F(StoreTest, ABoughtChestOpensAtOnceWithoutTakingASlot) {
    Open();
    SetBalance("gem", 60);
    SetBalance("gold", 0);
    // Taken before the purchase, so the last check can show that the bought chest was not put
    // among the stored ones.
    const std::size_t slots = ChestManager::Instance()->GetChestDatas().size();
    Buy("Medium Chest");
    const StoreSystem& system = *StoreSystem::Instance();
    ASSERT_TRUE(system.LastPurchasedChest().has_value());
    // The chest may itself hold gems, so the final balance is not a fixed number. Starting from 60
    // with a price of 60, contents of 4 gems leave 60 + 4 - 60 = 4. Rewards can list gems more
    // than once, hence the sum.
    int gemsPaid = 0;
    for (const RewardData& reward : system.LastPurchasedChestRewards())
        if (reward.RewardId == "gem") gemsPaid += reward.Count;
    EXPECT_EQ(Currency().GetCurrency("gem"), gemsPaid) << "the price is taken after the contents are paid";
    EXPECT_EQ(system.LastPurchasedChest()->type, ChestType::Medium);
    EXPECT_EQ(system.LastPurchasedChest()->notificationId, -1);
    EXPECT_FALSE(system.LastPurchasedChestRewards().empty());
    EXPECT_GT(Currency().GetCurrency("gold"), 0) << "its contents are paid (every chest gives bonus gold)";
    EXPECT_EQ(ChestManager::Instance()->GetChestDatas().size(), slots);
}

// The chest's type is read from its id case-sensitively, Rare when neither word is there.
TEST_F(StoreTest, ABoughtChestsTypeComesFromItsIdCaseSensitively) {
    Open();
    // The first three rows match in lower case. The next two differ from them only in capitals and
    // fall to Rare, which a case-insensitive search would get wrong; the last holds neither word.
    const struct {
        const char* id;
        ChestType type;
    } cases[] = {{"small_chest", ChestType::Small}, {"medium_chest", ChestType::Medium}, {"rare_chest", ChestType::Rare},
                 {"Small_chest", ChestType::Rare},  {"MEDIUM_chest", ChestType::Rare},   {"golden_chest", ChestType::Rare}};
    for (const auto& c : cases) {
        StoreData chest;
        chest.Type = StoreProductType::Chest;
        chest.Id = c.id;
        // Free, so no balance is needed and a refusal for lack of money cannot hide the type being
        // tested.
        chest.PriceType = StorePriceType::Free;
        StoreSystem::Instance()->ProcessStoreData(chest);
        // The system keeps just the latest chest, so it is read back before the next case buys
        // another.
        ASSERT_TRUE(StoreSystem::Instance()->LastPurchasedChest().has_value());
        EXPECT_EQ(StoreSystem::Instance()->LastPurchasedChest()->type, c.type) << c.id;
    }
}

TEST_F(StoreTest, AnOfferIsNeverChargedAndAnUnaffordableOneIsRefused) {
    Open();
    SetBalance("gem", 10);
    // Built by hand and passed straight to the system, since the catalogue lists no offers and so
    // has no card to tap.
    StoreData offer;
    offer.Type = StoreProductType::Offer;
    offer.Id = "gem";
    offer.PriceType = StorePriceType::Gem;
    offer.PriceAmount = 50;
    StoreSystem::Instance()->ProcessStoreData(offer);
    EXPECT_EQ(Currency().GetCurrency("gem"), 10);
    EXPECT_EQ(PopUpText(), "Not enough Gem");
    // Repeated while the first refusal is still on screen; the count below must stay at one
    // pop-up.
    StoreSystem::Instance()->ProcessStoreData(offer);
    StepFrames(1);
    EXPECT_EQ(Engine::FindObjectsOfType<FeedbackPopUp>().size(), 1u) << "a second refusal meanwhile is dropped";
    // 5 against a balance of 10 gets past the affordability check, so the unchanged balance now
    // shows that nothing is charged, not that the purchase was refused.
    offer.PriceAmount = 5;
    StoreSystem::Instance()->ProcessStoreData(offer);
    EXPECT_EQ(Currency().GetCurrency("gem"), 10) << "an offer grants nothing, so it takes nothing";
}

TEST_F(StoreTest, TheCatalogueListsChestsGoldThenGemsWithoutOffers) {
    Open();
    std::vector<StoreProductType> types;
    for (const StoreData* data : StoreSystem::Instance()->GetAllStoreData()) types.push_back(data->Type);
    // Round brackets matter here: they make three copies of Chest, where braces would ask for a
    // list of the values themselves.
    const std::vector<StoreProductType> expected(3, StoreProductType::Chest);
    // Fatal, because the lines below read up to index 8. With three products of each kind, chests
    // take 0 to 2, gold 3 to 5 and gems 6 to 8.
    ASSERT_EQ(types.size(), 9u);
    EXPECT_EQ(std::vector<StoreProductType>(types.begin(), types.begin() + 3), expected);
    EXPECT_EQ(types[3], StoreProductType::Gold);
    EXPECT_EQ(types[8], StoreProductType::Gem);
    ASSERT_EQ(store->DisplayingCards().size(), 9u);
    EXPECT_EQ(Label(CardNamed("50 Gem")->costText), "2200");
}

TEST_F(StoreTest, TheDailyGiftIsTakenAtOnceAndItsReusedCardIsTappableAgain) {
    Open();
    // From zero, the balance after the tap is exactly the gift's amount, and a second payment
    // would show as double.
    SetBalance("gem", 0);
    ASSERT_EQ(deals->DisplayingCards().size(), 3u) << "the gift and two hero deals";
    StoreCard* gift = deals->DisplayingCards()[0].Get();
    ASSERT_EQ(Label(gift->costText), "Free");
    // Copied before the tap, and the card is fetched again after it, so the test does not rely on
    // the panel keeping the same card object.
    const int amount = gift->GetStoreData().Amount;
    touch->Tap(*gift->rt());
    StepFrames(3);
    EXPECT_EQ(OpenPurchaseWindow(), nullptr) << "a free product needs no confirmation";
    EXPECT_EQ(Currency().GetCurrency("gem"), amount);
    ASSERT_TRUE(deals->DisplayingCards()[0]);
    StoreCard* bought = deals->DisplayingCards()[0].Get();
    EXPECT_FALSE(Tappable(bought)) << "a bought deal can no longer be tapped";
    EXPECT_LT(bought->canvasGroup->alpha, 1.0f) << "and looks taken";
    // A tap on the taken gift must do nothing: the balance stays at one amount.
    touch->Tap(*bought->rt());
    EXPECT_EQ(Currency().GetCurrency("gem"), amount);

    // The bought card goes back to the pool and comes out again for a catalogue product.
    const Engine::Handle<StoreCard> reused(bought);
    // Both panels give up their cards but only the catalogue is filled again, so the dimmed card
    // can turn up in one list only.
    store->ClearCards();
    deals->ClearCards();
    // Forget starts the display without waiting for it, so frames are stepped before the cards are
    // examined.
    store->DisplayCards().Forget(*store);
    StepFrames(2);
    bool found = false;
    for (const Engine::Handle<StoreCard>& card : store->DisplayingCards()) {
        EXPECT_TRUE(Tappable(card.Get())) << Label(card->nameText);
        EXPECT_EQ(card->canvasGroup->alpha, 1.0f);
        // Compares the card object and not its name, since a reused card shows another product.
        // Without this match the loop could pass on fresh cards alone and prove nothing about
        // resetting a bought one.
        found = found || card == reused;
    }
    EXPECT_TRUE(found) << "the pooled card was reused";
}

TEST_F(StoreTest, AHeroDealCostsFourTimesItsShopPricePerCardAndGivesTheCards) {
    Open();
    // Index 0 is the gift, so 1 is the first hero deal; the second entry of the saved deals is
    // matched to it below.
    StoreCard* deal = deals->DisplayingCards()[1].Get();
    // A copy, so the price, amount and hero id stay the same for the checks after the purchase,
    // whatever happens to the card.
    const StoreData data = deal->GetStoreData();
    ASSERT_EQ(data.Type, StoreProductType::Character);
    const CharacterData* hero = CharacterSystem::Instance()->GetCharacterDataById(*data.SubType);
    ASSERT_NE(hero, nullptr);
    // For example, 3 cards of a hero whose shop price is 100 gold cost 3 * 100 * 4 = 1200.
    EXPECT_EQ(data.PriceAmount, data.Amount * hero->gold * 4);
    EXPECT_EQ(data.DailyDealId,
              std::optional<std::string>(DailyDealsManager::Instance()->GetEntity().dailyDeals.begin()[1].first));
    EXPECT_EQ(Label(deal->nameText), hero->name + " x" + std::to_string(data.Amount));
    SetBalance("gold", data.PriceAmount);
    auto cardsOf = [&] {
        // A hero without an entry gives null here, which counts as owning no cards.
        const int* count = CharacterSystem::Instance()->GetEntity().characterCardCounts.Find(*data.SubType);
        return count != nullptr ? *count : 0;
    };
    const int cards = cardsOf();
    Buy(Label(deal->nameText));
    EXPECT_EQ(Currency().GetCurrency("gold"), 0);
    EXPECT_EQ(cardsOf(), cards + data.Amount);
    EXPECT_FALSE(Tappable(deals->DisplayingCards()[1].Get()));
}

TEST_F(StoreTest, TheStoreButtonOpensTheStoreOnlyOnceTheStoreFeatureIsUnlocked) {
    Open();
    const FeatureConfig* storeFeature = nullptr;
    for (const FeatureConfig* config : ConfigDatabase::Game().GetFeatureConfigs())
        if (config->featureId == "store") storeFeature = config;
    // The same config object is given to the button and later to UnlockFeature, so both speak of
    // one feature.
    ASSERT_NE(storeFeature, nullptr);
    auto& object = Engine::GameObject::Create<Engine::RectTransform>("StoreButton", &store->transform());
    Engine::RectTransform::Of(object)->SetSizeDelta({120, 80});
    object.AddComponent<Engine::Image>().SetSprite("rounded");
    object.AddComponent<Engine::Button>();
    auto& button = object.AddComponent<StoreMenuButton>();
    // The config and the callback are set before a frame runs with the button in the scene.
    button.featureConfig = storeFeature;
    int opened = 0;
    button.switchToStore = [&] { ++opened; };
    StepFrames(3);
    EXPECT_FALSE(button.IsUnlocked()) << "a new player is below the store's level";
    touch->Tap(*Engine::RectTransform::Of(object));
    EXPECT_EQ(opened, 0);
    // Unlocks the feature directly, so the test need not raise the player's level; the frames
    // after it let the button take notice.
    FeatureSystem::Instance()->UnlockFeature(storeFeature);
    StepFrames(2);
    ASSERT_TRUE(button.IsUnlocked());
    touch->Tap(*Engine::RectTransform::Of(object));
    EXPECT_EQ(opened, 1);
}

TEST_F(StoreTest, TheDealsAreSavedUnderDailyDealsWithTheirProductsAndExpiry) {
    Open();
    const std::string text = DailyDealsManager::Instance()->GetEntity().Serialize();
    // rfind with position 0 looks at the start alone, so this asks whether the text begins with
    // the prefix. Field names, their order and the numbers that stand for enum values are all part
    // of the match, so renaming, reordering or renumbering them fails here.
    EXPECT_EQ(text.rfind("{\"dailyDeals\":{\"daily_deal_free_gem\":{\"storeData\":{\"Type\":2,\"Id\":\"gem\","
                         "\"StoreProductId\":\"\",\"SubType\":null,\"Title\":\"Free Gem\",",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("\"PriceType\":3,\"PriceAmount\":0,\"DailyDealId\":\"daily_deal_free_gem\"},\"isBought\":false}"),
              std::string::npos);
    // The last digit of the seconds is left out, which allows for the time that passes while the
    // scene opens.
    EXPECT_NE(text.find("\"refreshTime\":\"2026-01-16T12:00:0"), std::string::npos) << text;
    // 24 is the length of the expected ending, so the two must change together. The Z closes a UTC
    // time.
    EXPECT_EQ(text.substr(text.size() - 24), "Z\",\"Name\":\"daily_deals\"}");
}

TEST_F(StoreTest, TheDealsCountdownStopsAtZeroAndTheDealsRefreshOnce) {
    Open();
    const std::string countdown = Label(deals->refreshTimeText);
    // The seconds are left open, since some frames have already run since the deals were made.
    EXPECT_EQ(countdown.rfind("23h 59min ", 0), 0u) << countdown;
    // A reference to the live entity, so later reads see the refreshed deals; the expiry and the
    // old key are copies and keep their first values.
    DailyDealsEntity& entity = DailyDealsManager::Instance()->GetEntity();
    const Engine::DateTime expiry = entity.refreshTime;
    // 0.01 hours is 36 seconds, so this accepts an expiry up to that much short of 24 hours away.
    EXPECT_EQ((expiry - Engine::DateTime::UtcNow()).TotalHours() > 23.99, true);
    // The second deal's key is used because the gift keeps a fixed one, daily_deal_free_gem, and
    // could not show that a new set was made.
    const std::string oldKey = entity.dailyDeals.begin()[1].first;

    // Exactly at the expiry the old deals stand; the countdown reads 0s.
    Engine::DateTime::SetClockForTests([expiry] { return Engine::DateTime(expiry.Ticks(), Engine::DateTimeKind::Utc); });
    StepFrames(3);
    EXPECT_EQ(Label(deals->refreshTimeText), "0s");
    EXPECT_EQ(entity.dailyDeals.begin()[1].first, oldKey);

    // A moment later a new set is made, once, and the countdown starts again from 24 hours.
    DailyDealsManager::Instance()->refreshHours = 0;
    const Engine::DateTime later = expiry.AddSeconds(1);
    Engine::DateTime::SetClockForTests([later] { return Engine::DateTime(later.Ticks(), Engine::DateTimeKind::Utc); });
    StepFrames(2);
    const std::string newKey = entity.dailyDeals.begin()[1].first;
    EXPECT_NE(newKey, oldKey);
    EXPECT_FALSE(entity.dailyDeals.begin()[0].second.isBought);
    // With a refresh period of 0 the new set is already expired: the panel does not rebuild again.
    StepSeconds(1.0);
    // Generated keys differ between sets, so an unchanged key after a further second of frames
    // means no second refresh took place.
    EXPECT_EQ(entity.dailyDeals.begin()[1].first, newKey) << "the deals refresh once";
    EXPECT_EQ(Label(deals->refreshTimeText), "0s") << "never below zero";
}

// A broken catalogue is refused whole with the place of the fault, never half-used.
TEST(StoreCatalogueTest, ABrokenCatalogueIsRefusedWithItsPlace) {
    // Each case breaks one thing in an otherwise small catalogue, and `where` is the text the
    // error must contain. In the first, the id silver has no entry in configs; in the second, a
    // gold product sits in the gems list. Those faults are placed by list and index, the last two
    // by field name.
    const struct {
        const char* json;
        const char* where;
    } cases[] = {
        {R"({"configs": [{"Type": 1, "Id": "gold", "Icon": "coin", "cardTemplate": "StoreCard"}],
             "golds": [{"Type": 1, "Id": "silver", "Amount": 5}]})",
         "golds[0]"},
        {R"({"configs": [{"Type": 1, "Id": "gold", "Icon": "coin", "cardTemplate": "StoreCard"}],
             "gems": [{"Type": 1, "Id": "gold", "Amount": 5}]})",
         "gems[0]"},
        {R"({"configs": [{"Type": 1, "Id": "gold", "Icon": "coin", "cardTemplate": "StoreCard", "ThemeColor": "gold"}]})",
         "ThemeColor"},
        {R"({"configs": [{"Type": 1, "Id": "gold", "Icon": "coin", "cardTemplate": "StoreCard"}],
             "golds": [{"Type": 1, "Id": "gold", "Amount": 5, "PriceType": 2}]})",
         "PriceType"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const Engine::Json json = Engine::AssetReader::Parse(c.json, "StoreDatas.json");
        Engine::AssetReader reader(json, "StoreDatas.json");
        StoreDatas datas;
        try {
            StoreDatas::Load(reader, datas);
            // Kept inside the try, so a fault reported only at the end of reading counts as a
            // refusal too.
            reader.Finish();
            // Reached only when nothing was thrown. It does not stop the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const Engine::AssetError& e) {
            // Looks for the place anywhere in the message, leaving the rest of the wording free to
            // change.
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }
}

TEST(StoreCatalogueTest, TheGamesCatalogueLoads) {
    // Needs no scene. Three of each kind add up to the nine products that the catalogue test above
    // counts on screen.
    const StoreDatas& datas = StoreDatas::Game();
    EXPECT_EQ(datas.chests.size(), 3u);
    EXPECT_EQ(datas.golds.size(), 3u);
    EXPECT_EQ(datas.gems.size(), 3u);
}

} // namespace
