// The shop phase's tutorials as a fresh player meets them: the welcome with its first purchase
// and combat button, then the merge, item and herb tutorials, each followed by touching where
// its hand shows; a second run meets none. A fresh player's video tutorial comes first.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CombatManager.h"
#include "game/content/FeatureConfig.h"
#include "game/expedition/DialogAnswer.h"
#include "game/expedition/GameIngredientController.h"
#include "game/expedition/GameUIController.h"
#include "game/expedition/Ingredient.h"
#include "game/expedition/ItemSlotUI.h"
#include "game/expedition/TutorialDialog.h"
#include "game/menu/GameTutorialHand.h"
#include "game/menu/TapTutorialHand.h"
#include "game/progression/FeatureSystem.h"
#include "game/progression/PotionSystem.h"
#include "game/tutorials/BaseGameTutorial.h"
#include "game/tutorials/GameTutorialManager.h"
#include "game/tutorials/GameTutorialManagerEntity.h"
#include "game/tutorials/VideoTutorialWindow.h"
#include "tests/game/scenes/ShopPhaseDriver.h"
#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TouchDriver.h"

namespace {

using namespace ShopTests;
using namespace Quellor::Game;
using Engine::Vector2;

// Handed over as beforeRun, so that the herb of round 0 can spawn. The feature and the potion are
// both needed: with the feature alone there is no unlocked ingredient to plant.
void UnlockHerbs() {
    FeatureSystem* features = FeatureSystem::Instance();
    ASSERT_NE(features, nullptr);
    for (const FeatureConfig* config : features->FeatureConfigs())
        if (config->featureType == FeatureConfig::FeatureType::Potion) features->UnlockFeature(config);
    PotionSystem::Instance()->UnlockPotion("healing_potion");
}

class InRunTutorialTests : public ShopPhaseDriver<TestSupport::EngineFixture> {
protected:
    // The constructor runs before SetUp, so the flag is already in place when the driver prepares
    // the player's saved state.
    InRunTutorialTests() { inRunTutorialsSeen = false; }

    static GameUIController& Screens() { return *GameUIController::Instance(); }
    static TutorialDialog& Dialog() { return *Screens().TutorialDialog(); }
    static GameTutorialHand& Hand() { return *Screens().GameTutorialHand(); }
    // An empty string stands both for no manager and for no active tutorial, so the tests can
    // compare ids at any moment without checking for null first.
    static std::string Running() {
        const GameTutorialManager* manager = GameTutorialManager::Instance();
        return manager != nullptr && manager->ActiveTutorial() != nullptr ? manager->ActiveTutorial()->TutorialId : "";
    }
    static bool DialogShown() { return Dialog().dialogParent->gameObject().activeInHierarchy(); }
    // Reads the hand's own active flag and ignores its parents, unlike DialogShown, which needs
    // the whole chain above the dialog to be active.
    static bool HandShown() { return Hand().handTransform->gameObject().activeSelf(); }
    // The tap hand is looked for among the button's children. It is a different object from the
    // battle scene's hand that HandShown and HandPoint read, so one can be present while the other
    // is hidden.
    static bool TapHandOn(const BaseButton& button) {
        return button.GetComponentInChildren<Yst::Game::TapTutorialHand>() != nullptr;
    }
    static DialogAnswer& Answer(std::size_t i) { return *Dialog().Answers().at(i).Get(); }
    // Reads through the save service rather than from the manager, so it shows what has been
    // recorded for later runs. No entity yet counts as an empty list. The order is that of
    // completion, and the tests compare it as well.
    std::vector<std::string> Completed() {
        auto entity = Tovane::BaseServices::TovaneServices::SaveService()->GetTypeData<GameTutorialManagerEntity>();
        return entity ? entity->completedTutorials : std::vector<std::string>{};
    }

    // Waits for the tutorial's dialog and the end of its opening fade.
    void MeetTutorial(const std::string& id) {
        // The tutorial becomes active before its answers exist, and the answers exist before the
        // fade is over, so each gets its own wait. Without the last 0.2 seconds the checks and
        // taps that follow would meet a dialog still fading in.
        ASSERT_TRUE(RunUntil([&] { return Running() == id; }, 600)) << "waiting for " << id << ", running '" << Running() << "'";
        ASSERT_TRUE(RunUntil([] { return !Dialog().Answers().empty(); }, 120));
        StepSeconds(0.2);
        EXPECT_TRUE(DialogShown());
        EXPECT_TRUE(shop->IsHidden()) << id << " talks with the shop closed";
        EXPECT_FALSE(Screens().canOpenShop);
    }
    void AnswerAllPages() {
        // Taps the first answer of each page and looks the answers up again every time, since the
        // dialog changes them between pages. With three pages it taps three times and stops on the
        // empty list. The limit of 8 keeps a dialog that never closes from hanging the test; the
        // checks after the call then fail instead.
        for (int page = 0; page < 8 && !Dialog().Answers().empty(); ++page) Tap(Centre(Answer(0)));
    }
    // Where the battle scene's hand stands, in screen pixels.
    Vector2 HandPoint() const {
        // The anchored position is in canvas units, so it is multiplied by the canvas scale to get
        // pixels: at a scale of 0.5, a hand at (200, 400) stands at pixel (100, 200). The canvas
        // must sit on the hand's direct parent, as no search further up is made.
        const float s = Hand().transform().parent()->gameObject().GetComponent<Engine::Canvas>()->scaleFactor();
        return Hand().handTransform->anchoredPosition() * s;
    }
    // Gives the pixel of a world object as the main camera sees it and drops the depth, for
    // comparison with HandPoint.
    static Vector2 CameraPoint(const Engine::Transform& t) {
        const Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(t.position());
        return {p.x, p.y};
    }
    // Two pixels of tolerance on each axis absorb the rounding between the canvas and camera
    // conversions. The hand must be visible first, because a hidden one still has a position.
    void ExpectHandAt(Vector2 where) {
        ASSERT_TRUE(HandShown());
        EXPECT_NEAR(HandPoint().x, where.x, 2.0f);
        EXPECT_NEAR(HandPoint().y, where.y, 2.0f);
    }
    // The counterpart of MeetTutorial: what that requires to be closed must be open again here,
    // and no tutorial may be running. The pause comes first because the dialog and the shop need
    // time to change places.
    void ExpectScreensBack() {
        StepSeconds(0.6);
        EXPECT_EQ(Running(), "");
        EXPECT_FALSE(DialogShown());
        EXPECT_FALSE(HandShown());
        EXPECT_TRUE(Screens().canOpenShop);
        EXPECT_FALSE(shop->IsHidden());
    }
    void FightAndNextRound() {
        // The number of results is taken before waiting, so that fights of earlier rounds cannot
        // satisfy the wait; one more result means this fight is decided.
        const std::size_t fights = CombatManager::Instance()->CombatResults().size();
        ASSERT_TRUE(RunUntil([&] { return CombatManager::Instance()->CombatResults().size() > fights; }, 3000));
        // A result can be recorded while the combat is still winding down, so the round is ended
        // only after isCombat has dropped.
        ASSERT_TRUE(RunUntil([] { return !CombatManager::Instance()->isCombat; }, 600));
        int started = 0;
        // Subscribed before EndRound, since a round that starts at once would otherwise be missed.
        // It is declared after the counter it refers to and so leaves scope before it.
        Engine::Subscription counting = run->onRoundStart.Subscribe([&](int, const RoundData&) { ++started; });
        run->EndRound();
        ASSERT_TRUE(RunUntil([&] { return started > 0; }, 600));
        StepSeconds(1.5);
    }
};

TEST_F(InRunTutorialTests, AFirstRunMeetsEachTutorialAtItsMomentAndTheNextRunNone) {
    beforeRun = [] { UnlockHerbs(); };
    // The first round's character step serves the welcome's purchase, the second round's item step
    // the equip tutorial. The empty rounds give the herb its second round start and leave the
    // script a round beyond it.
    Open({Round({Step(ShopType::CharacterShop, 3, true)}), Round({Step(ShopType::ItemShop, 3, true)}), Round({}), Round({})}, 30);
    ASSERT_FALSE(HasFailure());

    // Welcome: the hand on the first answer waits for the answers; the first answer takes it away.
    MeetTutorial("welcome");
    ASSERT_GE(Dialog().Answers().size(), 2u);
    // The hand arrives a little after the answers do, so it is waited for and not expected at
    // once.
    ASSERT_TRUE(RunUntil([] { return TapHandOn(Answer(0)); }, 60)) << "a tap hand on the first answer";
    Tap(Centre(Answer(0)));
    EXPECT_FALSE(TapHandOn(Answer(0)));
    AnswerAllPages();
    StepSeconds(0.6);
    EXPECT_FALSE(shop->IsHidden()) << "the shop is back for the first purchase";
    // Closing the first pages does not finish the welcome: it stays active with the shop open and
    // waits for a purchase.
    EXPECT_EQ(Running(), "welcome");

    // The first purchase: a second barbarian, and the purchase pages.
    ASSERT_FALSE(Cards().empty());
    Tap(Centre(*Cards()[0]));
    // The player starts with one barbarian and the scripted card adds another. The merge tutorial
    // in the next round depends on this pair.
    ASSERT_EQ(roster->LiveCharacters().size(), 2u);
    ASSERT_TRUE(RunUntil([] { return !Dialog().Answers().empty(); }, 60));
    StepSeconds(0.4);
    EXPECT_TRUE(shop->IsHidden());
    AnswerAllPages();
    StepSeconds(0.6);
    ASSERT_FALSE(shop->IsHidden());
    BaseButton& combatButton = *shop->CombatButton();
    ASSERT_TRUE(Shown(&combatButton));
    ASSERT_TRUE(RunUntil([&] { return TapHandOn(combatButton); }, 60)) << "a tap hand on the combat button";

    // Another button does not complete it; the combat button does and starts the fight.
    Tap(Centre(*shop->refreshButton.Get()));
    // Tapping refresh shows that the tutorial listens to the combat button itself and not to any
    // tap in the shop.
    EXPECT_EQ(Running(), "welcome");
    Tap(Centre(combatButton));
    EXPECT_EQ(Running(), "");
    // Completion is already saved at the tap, before the fight has been decided.
    EXPECT_EQ(Completed(), std::vector<std::string>{"welcome"});
    EXPECT_EQ(run->CurrentState, ExpeditionState::Combat);
    StepSeconds(0.5);
    EXPECT_FALSE(TapHandOn(combatButton));
    FightAndNextRound();

    // Merge: the two barbarians; the hand swipes from the first onto the second.
    MeetTutorial("merge_heroes");
    // The order of the pair matters: the hand starts at the first and the drag goes from the first
    // to the second. After the merge only one of them is left, so the pointers are not used again.
    const std::vector<CharacterBase*> pair = roster->GetCharactersToMerge();
    ASSERT_EQ(pair.size(), 2u);
    AnswerAllPages();
    ExpectHandAt(CameraPoint(pair[0]->transform()));
    // Counted while the tutorial is still listening. After the merge exactly one handler fewer
    // must remain, which shows that the tutorial let go of the event while the other listeners
    // stayed.
    const std::size_t mergeListeners = roster->onCharacterMerge.HandlerCount();
    Drag(ScreenPointOf(*pair[0]), ScreenPointOf(*pair[1]));
    ASSERT_EQ(roster->LiveCharacters().size(), 1u) << "merged";
    EXPECT_EQ(roster->onCharacterMerge.HandlerCount(), mergeListeners - 1) << "it no longer listens";
    ExpectScreensBack();

    // Item: bought from the round's item step; the hand swipes from the slot to the hero.
    ASSERT_FALSE(Cards().empty());
    Tap(Centre(*Cards()[0]));
    ASSERT_EQ(inventory->ItemSlots().size(), 1u);
    MeetTutorial("equip_item");
    AnswerAllPages();
    ItemSlotUI& slot = *inventory->ItemSlots()[0];
    // No camera is passed here, because the slot is part of the interface and not an object in the
    // battle world like the heroes and herbs.
    const Vector2 slotPoint = Engine::RectTransformUtility::WorldToScreenPoint(nullptr, slot.transform().position());
    ExpectHandAt(slotPoint);
    StepSeconds(0.6);
    EXPECT_FALSE(shop->IsHidden()) << "the item waits in the shop's bar";
    // ExpectScreensBack would be wrong at this point: the shop is back although the tutorial is
    // still running, because the slot to drag from lies in the shop's own bar.
    EXPECT_EQ(Running(), "equip_item");
    // The hero is taken from those that can use items, since dropping the item on any other would
    // not equip it and the tutorial would stay open.
    CharacterBase* hero = inventory->GetCharactersWithItemRoles().front();
    Drag(Centre(slot), ScreenPointOf(*hero));
    EXPECT_TRUE(inventory->ItemSlots().empty());
    EXPECT_EQ(hero->EquippedItems().size(), 1u);
    ExpectScreensBack();
    Tap(Centre(combatButton));
    FightAndNextRound();

    // Herb: the round-0 herb is ripe two round starts later; the hand taps on it.
    GameIngredientController* herbs = Engine::FindObjectOfType<GameIngredientController>();
    ASSERT_NE(herbs, nullptr);
    ASSERT_EQ(herbs->SpawnedIngredients().size(), 1u);
    Ingredient* herb = herbs->SpawnedIngredients()[0].Get();
    // Two calls of FightAndNextRound have gone by, so the herb has had the two round starts it
    // needs.
    ASSERT_TRUE(herb->IsReady());
    MeetTutorial("collect_herb");
    AnswerAllPages();
    ExpectHandAt(CameraPoint(herb->transform()));
    // The hand points at the herb's origin, while the tap goes 8 pixels above it to land on the
    // herb's body.
    Tap(CameraPoint(herb->transform()) + Vector2(0, 8));
    EXPECT_TRUE(herbs->SpawnedIngredients().empty()) << "picked";
    ExpectScreensBack();
    EXPECT_EQ(Completed(), (std::vector<std::string>{"welcome", "merge_heroes", "equip_item", "collect_herb"}));

    // A second run: the same data folder, a new battle, no tutorial.
    input.reset();
    // The restart builds the services anew but leaves the save files, so the only thing that can
    // keep the tutorials quiet below is the completed list read back from disk.
    RestartApplication();
    beforeRun = [] { UnlockHerbs(); };
    Open({Round({Step(ShopType::CharacterShop, 3, false)}), Round({})}, 30);
    // A purchase, one more barbarian and an item bring about the occasions that set off the
    // tutorials in the first run. Without them the silence checked below would prove nothing.
    Tap(Centre(*Cards()[0]));
    roster->CreateCharacter(ConfigDatabase::Game().FindCharacter("barbarian"));
    inventory->AddItem(ConfigDatabase::Game().GetItemDatas().Items.front().get());
    StepSeconds(3.0);
    EXPECT_EQ(Running(), "");
    EXPECT_FALSE(DialogShown());
    EXPECT_FALSE(shop->IsHidden());
}

// With no scripted step in the round, the welcome skips its purchase stage: after the first pages
// it waits at the combat button. The cards can still be bought, but a purchase must neither open
// pages nor end the tutorial.
TEST_F(InRunTutorialTests, WithoutScriptedShopStepsTheWelcomeGoesStraightToTheCombatButton) {
    Open({Round({})}, 30);
    ASSERT_FALSE(HasFailure());
    MeetTutorial("welcome");
    AnswerAllPages();
    StepSeconds(0.6);
    EXPECT_FALSE(DialogShown()) << "no first-purchase pages";
    EXPECT_FALSE(shop->IsHidden());
    BaseButton& combatButton = *shop->CombatButton();
    ASSERT_TRUE(RunUntil([&] { return TapHandOn(combatButton); }, 60));
    Tap(Centre(*Cards()[0]));
    StepSeconds(0.6);
    EXPECT_FALSE(DialogShown()) << "a purchase now is no first purchase";
    EXPECT_EQ(Running(), "welcome");
    Tap(Centre(combatButton));
    EXPECT_EQ(Completed(), std::vector<std::string>{"welcome"});
}

TEST_F(InRunTutorialTests, TheWelcomeWaitsUntilTheVideoTutorialIsConfirmed) {
    // Set before Open, as the flag decides whether the video window comes up when the run starts.
    videoTutorialSeen = false;
    Open({Round({Step(ShopType::CharacterShop, 3, false)})}, 30);
    ASSERT_FALSE(HasFailure());
    Tovane::BaseServices::Windows::Window* video = nullptr;
    ASSERT_TRUE(
        Tovane::BaseServices::TovaneServices::WindowService()->IsWindowOpen(VideoTutorialWindow::VideoTutorialWindowId, video));
    // Absence can only be shown by waiting, so three seconds pass in which a welcome that ignored
    // the window would have started.
    StepSeconds(3.0);
    EXPECT_EQ(Running(), "") << "nothing talks under the video window";
    EXPECT_FALSE(DialogShown());

    // Turns the pages with Next until the last one offers Okay. The two frames after each tap let
    // the window change its buttons before they are searched again. Should ten taps not be enough,
    // the check for Okay below fails.
    for (int i = 0; i < 10 && TestSupport::TouchDriver::FindControlLabelled("Okay") == nullptr; ++i) {
        auto* next = TestSupport::TouchDriver::FindControlLabelled("Next");
        ASSERT_NE(next, nullptr);
        Tap(Centre(*next));
        StepFrames(2);
    }
    auto* okay = TestSupport::TouchDriver::FindControlLabelled("Okay");
    ASSERT_NE(okay, nullptr);
    Tap(Centre(*okay));
    ASSERT_TRUE(RunUntil([] { return Running() == "welcome"; }, 200)) << "the welcome follows the video";
}

// A herb tutorial alone: the heroes, items and welcome are behind the player.
class HerbTutorialTests : public InRunTutorialTests {
protected:
    // The base SetUp must come first, as it prepares the place the file is written to. The list
    // goes straight to disk because the save service reads it only when the run is opened, so this
    // must stay ahead of Open.
    void SetUp() override {
        InRunTutorialTests::SetUp();
        GameTutorialManagerEntity seen;
        seen.completedTutorials = {"welcome", "merge_heroes", "equip_item"};
        Tovane::BaseServices::SaveServices::EncryptedSaveHandler files(Tovane::BaseServices::SaveServices::SaveFileKey);
        files.SaveData(GameTutorialManagerEntity::Key, seen.Serialize());
    }
};

TEST_F(HerbTutorialTests, TheHandTapsOnARipeHerbNotOnTheFirstOneFound) {
    beforeRun = [] { UnlockHerbs(); };
    Open({Round({})}, 30);
    ASSERT_FALSE(HasFailure());
    GameIngredientController* herbs = Engine::FindObjectOfType<GameIngredientController>();
    ASSERT_NE(herbs, nullptr);
    ASSERT_EQ(herbs->SpawnedIngredients().size(), 1u);
    // Spawned by hand after the round's own herb, so it stands second in the list. A tutorial that
    // took the first entry would point at the wrong one.
    Ingredient* second = herbs->SpawnIngredient();
    ASSERT_NE(second, nullptr);
    Ingredient* first = herbs->SpawnedIngredients()[0].Get();
    ASSERT_NE(first, second);
    // Calling the round start on this herb alone ripens it while the other stays young. Two calls
    // are enough for three stages; the limit of 4 only ends the loop if it never ripens.
    for (int i = 0; i < 4 && !second->IsReady(); ++i) second->OnRoundStart();
    ASSERT_TRUE(second->IsReady());
    ASSERT_FALSE(first->IsReady());

    MeetTutorial("collect_herb");
    AnswerAllPages();
    ExpectHandAt(CameraPoint(second->transform()));
    Tap(CameraPoint(second->transform()) + Vector2(0, 8));
    ASSERT_EQ(herbs->SpawnedIngredients().size(), 1u);
    // Both the count and the identity are checked, since a wrong pick would also leave one herb
    // behind.
    EXPECT_EQ(herbs->SpawnedIngredients()[0].Get(), first) << "the ripe one was picked";
    ExpectScreensBack();
}

} // namespace
