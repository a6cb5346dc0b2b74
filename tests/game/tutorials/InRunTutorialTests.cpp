// The in-run tutorials away from a run: their asset, and what a tutorial copy leaves behind when
// its manager goes with the scene (no wait still polling, no listener still attached).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/AssetReader.h"
#include "engine/tasks/Scheduler.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/GameIngredientController.h"
#include "game/expedition/ItemInventory.h"
#include "game/tutorials/GameTutorialAssets.h"
#include "game/tutorials/GameTutorialManager.h"
#include "game/tutorials/IngredientCollectTutorial.h"
#include "game/tutorials/ItemTutorial.h"
#include "game/tutorials/MergeCharacterTutorial.h"
#include "game/tutorials/WelcomeTutorial.h"
#include "tests/game/ServicesFixture.h"

namespace {

using namespace Quellor::Game;

// Checks the in-run tutorials at two ends of their life: reading them from JSON, and letting go of
// what they hold when their manager is destroyed. Read parses a text directly, so a refused asset
// reaches the test as an exception, whereas LoadAsset logs the refusal and returns an empty list.
// The lifetime tests follow one pattern: take a count of scheduler tasks or event handlers, start
// a tutorial, expect one more, destroy the manager, and expect the first count again. Comparing
// with a count taken beforehand keeps tasks and handlers of other systems out of the result.
std::vector<std::shared_ptr<const BaseGameTutorial>> Read(const std::string& text) {
    Engine::Json json = Engine::AssetReader::Parse(text, "tutorials/GameTutorials.json");
    Engine::AssetReader reader(json, "tutorials/GameTutorials.json");
    return GameTutorialAssets::Load(reader);
}

TEST(GameTutorialAssetsTests, TheShippedTutorialsAreTheFourInTheirOrder) {
    const auto tutorials = GameTutorialAssets::LoadAsset();
    ASSERT_EQ(tutorials.size(), 4u);
    // The concrete type is checked by cast, because the list holds base pointers; a tutorial of
    // another kind at this position gives null.
    const auto* welcome = dynamic_cast<const WelcomeTutorial*>(tutorials[0].get());
    ASSERT_NE(welcome, nullptr);
    EXPECT_NE(dynamic_cast<const MergeCharacterTutorial*>(tutorials[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<const ItemTutorial*>(tutorials[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<const IngredientCollectTutorial*>(tutorials[3].get()), nullptr);
    // The index stored in the asset must equal the position, 0 to 3, so the manager's choice by
    // lowest index follows the order of the file.
    for (std::size_t i = 0; i < tutorials.size(); ++i) EXPECT_EQ(tutorials[i]->TutorialIndex, static_cast<int>(i));
    // The welcome's tap hand needs a first page with a choice.
    ASSERT_FALSE(welcome->welcomeDialog.empty());
    EXPECT_GE(welcome->welcomeDialog[0].answers.size(), 2u);
    EXPECT_FALSE(welcome->firstPurchaseDialog.empty());
}

TEST(GameTutorialAssetsTests, ABrokenAssetIsRefused) {
    const std::string page = R"({"text": "Hi", "answers": ["Ok"]})";
    // A complete, valid tutorial. It is used twice for the repeated id and once, alone, in the
    // last check, which proves that the repetition is what gets the pair refused.
    const std::string merge =
        R"({"kind": "merge", "id": "m", "index": 1, "character": "icon_swordmaster", "mergeDialog": [)" + page + "]}";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"unknown kind", R"({"tutorials": [{"kind": "dance", "id": "d", "index": 0, "character": "x"}]})"},
        {"repeated id", R"({"tutorials": [)" + merge + "," + merge + "]}"},
        {"page without answers",
         R"({"tutorials": [{"kind": "item", "id": "i", "index": 0, "character": "x", "itemDialog": [{"text": "Hi", "answers": []}]}]})"},
        {"no pages", R"({"tutorials": [{"kind": "ingredient", "id": "h", "index": 0, "character": "x", "dialog": []}]})"},
        {"empty id",
         R"({"tutorials": [{"kind": "merge", "id": "", "index": 0, "character": "x", "mergeDialog": [)" + page + "]}]}"},
        {"unknown member",
         R"({"tutorials": [{"kind": "merge", "id": "m", "index": 0, "character": "x", "colour": 1, "mergeDialog": [)" + page +
             "]}]}"},
    };
    // Any exception type counts as a refusal, and the case's name tells which text was let
    // through.
    for (const auto& [name, text] : cases) EXPECT_ANY_THROW(Read(text)) << name;
    EXPECT_EQ(Read(R"({"tutorials": [)" + merge + "]}").size(), 1u);
}

class TutorialLifetimeTests : public GameTests::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The shop state is what allows the manager to start a tutorial at all.
        AddSystem<ExpeditionManager>("Expedition").CurrentState = ExpeditionState::Shop;
    }
    // Takes a const tutorial, since the manager runs its own copy and leaves this one untouched.
    // It is added before the first frame, so the manager sees it when it starts.
    GameTutorialManager& MakeManager(std::shared_ptr<const BaseGameTutorial> tutorial) {
        auto& manager = AddSystem<GameTutorialManager>("Tutorials");
        manager.gameTutorials.push_back(std::move(tutorial));
        StepFrames(1);
        return manager;
    }
};

// Uses the fixture because the refusal shows in the log, not as an exception.
TEST_F(TutorialLifetimeTests, AMissingAssetIsLoggedAndGivesNoTutorials) {
    EXPECT_TRUE(GameTutorialAssets::LoadAsset("tutorials/NoSuchTutorials.json").empty());
    EXPECT_TRUE(logs->Contains("Tutorial asset refused"));
}

TEST_F(TutorialLifetimeTests, TheWelcomeStopsWaitingForItsAnswersWithItsScene) {
    // No dialog ever shows two answers here, so the welcome waits for them until its scene goes.
    auto welcome = std::make_shared<WelcomeTutorial>();
    welcome->TutorialId = "welcome";
    // One page with a single answer: the wait is for two, so it cannot end by itself during the
    // test.
    welcome->welcomeDialog = {{"Hello", {"Hi"}}};
    welcome->firstPurchaseDialog = {{"Bought", {"Ok"}}};
    auto& manager = MakeManager(welcome);
    Engine::Scheduler& scheduler = *Engine::Scheduler::Current();
    StepFrames(5); // the services' own start-up tasks are over
    // Taken after the start-up tasks have ended but before the manager's first check at half a
    // second. Counted earlier, a start-up task that finished meanwhile would hide the added wait.
    const std::size_t before = scheduler.DetachedTaskCount();
    // Together with the frames already stepped, this carries the manager just past its first
    // check.
    StepSeconds(0.5);
    ASSERT_NE(manager.ActiveTutorial(), nullptr);
    // Points into the manager's copy, so it must not be used after the manager is destroyed below.
    const auto* running = static_cast<const WelcomeTutorial*>(manager.ActiveTutorial());
    EXPECT_TRUE(running->IsWaitingForAnswers());
    EXPECT_EQ(scheduler.DetachedTaskCount(), before + 1);

    Engine::Destroy(&manager.gameObject());
    // A few frames give the polling wait the chance to notice that its owner is gone and to
    // finish.
    StepFrames(3);
    EXPECT_EQ(scheduler.DetachedTaskCount(), before) << "the wait ended with the manager";
}

TEST_F(TutorialLifetimeTests, ARunningTutorialStopsListeningWhenItsManagerGoes) {
    // Both event sources belong to the scene and outlive each manager, so their handlers can still
    // be counted after it is destroyed.
    auto& inventory = AddSystem<ItemInventory>("Inventory");
    auto& herbs = AddSystem<GameIngredientController>("Herbs");
    StepFrames(1);
    auto item = std::make_shared<ItemTutorial>();
    item->TutorialId = "equip_item";
    item->itemDialog = {{"Drag it", {"Ok"}}};
    auto herb = std::make_shared<IngredientCollectTutorial>();
    herb->TutorialId = "collect_herb";
    herb->dialog = {{"Tap it", {"Ok"}}};

    // Each tutorial gets a manager of its own, destroyed at the end of the pass, so the second
    // starts from a clean count.
    for (const std::shared_ptr<const BaseGameTutorial>& tutorial :
         std::vector<std::shared_ptr<const BaseGameTutorial>>{item, herb}) {
        SCOPED_TRACE(tutorial->TutorialId);
        auto& manager = MakeManager(tutorial);
        ASSERT_EQ(manager.Copies().size(), 1u);
        // The copy is driven directly instead of waiting for the manager's check, which keeps the
        // moment of its start exact. The reference dies with the manager.
        BaseGameTutorial& copy = *manager.Copies()[0];
        copy.CanStartTutorial(); // finds what it listens to
        // The handlers of both events are summed, so the same check serves both tutorials without
        // knowing which event each one listens to.
        const std::size_t before =
            inventory.OnItemGivenToCharacter.HandlerCount() + herbs.OnIngredientCollectedHandller.HandlerCount();
        copy.StartTutorial();
        EXPECT_TRUE(copy.IsTutorialActive());
        EXPECT_EQ(inventory.OnItemGivenToCharacter.HandlerCount() + herbs.OnIngredientCollectedHandller.HandlerCount(),
                  before + 1);
        Engine::Destroy(&manager.gameObject());
        StepFrames(1);
        // Back to the count before the start: a handler left behind would be called later on a
        // copy that no longer exists.
        EXPECT_EQ(inventory.OnItemGivenToCharacter.HandlerCount() + herbs.OnIngredientCollectedHandller.HandlerCount(), before);
    }
}

} // namespace
