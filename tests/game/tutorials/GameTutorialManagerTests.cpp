// The in-run tutorial scheduler: which tutorial starts, when none may, and what is remembered.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/cloud/Analytics.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/tutorials/BaseGameTutorial.h"
#include "game/tutorials/GameTutorialManager.h"
#include "game/tutorials/GameTutorialManagerEntity.h"
#include "tests/game/ServicesFixture.h"

namespace {

using namespace Quellor::Game;

// Runs the tutorial manager against scripted tutorials whose readiness, failure and completion a
// test controls. MakeManager hands the manager a list of ScriptedTutorial templates, the manager's
// half-second checks start a copy of one, and Running gives the test that copy so that it can
// report completion. Templates and copies share their condition and their start log, so a test can
// steer and inspect a running copy through the template it kept. The outcome is read in three
// places: the start log, the analytics lines RecordingLogger collects, and the ids in the save.
// After a game restart the expedition and the manager must be added again, because the shop state
// decides whether anything may start.
struct RecordingLogger : Engine::IAnalyticsLogger {
    std::vector<std::string> events;
    void LogEvent(std::string_view eventName, const std::vector<Engine::AnalyticsParameter>& parameters) override {
        std::string line(eventName);
        // Only string parameters join the line, so an event reads "tutorial_started welcome"; a
        // parameter of another type is left out.
        for (const auto& p : parameters)
            if (const auto* text = std::get_if<std::string>(&p.value)) line += " " + *text;
        events.push_back(line);
    }
};

// A tutorial whose condition a test sets; it records its starts in a log all copies share.
struct ScriptedTutorial : BaseGameTutorial {
    // Held by pointer so that a clone made by member-wise copy still points at the same flag:
    // clearing it on the template also stops the manager's copy from being startable.
    std::shared_ptr<bool> canStart = std::make_shared<bool>(true);
    std::shared_ptr<std::vector<std::string>> starts = std::make_shared<std::vector<std::string>>();
    bool failsToStart = false;
    // A plain value, unlike the two pointers above, so starting a copy leaves the template
    // inactive.
    bool active = false;

    ScriptedTutorial(std::string id, int index) {
        TutorialId = std::move(id);
        TutorialIndex = index;
    }
    std::unique_ptr<BaseGameTutorial> Clone() const override { return std::make_unique<ScriptedTutorial>(*this); }
    bool IsTutorialActive() const override { return active; }
    bool CanStartTutorial() const override { return *canStart; }
    // The id is logged before the throw, so a failed attempt still counts as a start in the log,
    // while active stays false.
    void StartTutorial() override {
        starts->push_back(TutorialId);
        if (failsToStart) throw std::runtime_error("no dialog");
        active = true;
    }
    // The base handles the completion first, while this copy still reports itself active; clearing
    // the flag earlier would change what is seen during that call.
    void OnTutorialCompleted() override {
        BaseGameTutorial::OnTutorialCompleted();
        active = false;
    }
};

class GameTutorialManagerTests : public GameTests::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        logger = std::make_shared<RecordingLogger>();
        Engine::Analytics::SetLogger(logger);
        expedition = &AddSystem<ExpeditionManager>("Expedition");
    }

    // The list is filled before the first frame is stepped, so the manager begins with its
    // tutorials in place. The caller keeps its own pointers to the templates.
    GameTutorialManager& MakeManager(std::vector<std::shared_ptr<ScriptedTutorial>> tutorials) {
        auto& manager = AddSystem<GameTutorialManager>("Tutorials");
        for (auto& t : tutorials) manager.gameTutorials.push_back(t);
        StepFrames(1);
        return manager;
    }
    // The running copy, as the manager holds it.
    static ScriptedTutorial* Running(GameTutorialManager& manager) {
        // The unchecked cast holds because this fixture gives the manager nothing but
        // ScriptedTutorial objects; with no tutorial running the result is null.
        return static_cast<ScriptedTutorial*>(manager.ActiveTutorial());
    }
    std::vector<std::string> SavedIds() { return Save().GetTypeData<GameTutorialManagerEntity>()->completedTutorials; }

    std::shared_ptr<RecordingLogger> logger;
    ExpeditionManager* expedition = nullptr;
};

// Two tutorials share index 1, and merge, listed first, has index 2. The expected order is
// therefore welcome, then also_one: the index decides first, and the place in the list settles the
// tie.
TEST_F(GameTutorialManagerTests, TheLowestIndexStartsFirstAndTheEarlierOfEqualOnes) {
    auto merge = std::make_shared<ScriptedTutorial>("merge", 2);
    auto welcome = std::make_shared<ScriptedTutorial>("welcome", 1);
    auto alsoOne = std::make_shared<ScriptedTutorial>("also_one", 1);
    auto& manager = MakeManager({merge, welcome, alsoOne});
    EXPECT_TRUE(welcome->starts->empty()) << "the first check is half a second after the start";
    StepSeconds(0.6);
    ASSERT_NE(Running(manager), nullptr);
    EXPECT_EQ(*welcome->starts, std::vector<std::string>{"welcome"});
    EXPECT_TRUE(alsoOne->starts->empty());
    // A full second covers further checks, in which also_one is ready but must wait for the
    // running one.
    StepSeconds(1.0);
    EXPECT_EQ(welcome->starts->size(), 1u) << "none starts while another runs";

    Running(manager)->OnTutorialCompleted();
    EXPECT_EQ(SavedIds(), std::vector<std::string>{"welcome"});
    StepSeconds(0.6);
    EXPECT_EQ(*alsoOne->starts, std::vector<std::string>{"also_one"});
    EXPECT_EQ(logger->events,
              (std::vector<std::string>{"tutorial_started welcome", "tutorial_completed welcome", "tutorial_started also_one"}));
    EXPECT_TRUE(merge->starts->empty());
}

TEST_F(GameTutorialManagerTests, NothingStartsOutsideTheShopAndCompletedOnesNeverAgain) {
    auto welcome = std::make_shared<ScriptedTutorial>("welcome", 1);
    // Set before the manager exists, so that no check can fall into a moment when the shop is
    // open.
    expedition->CurrentState = ExpeditionState::Combat;
    auto& manager = MakeManager({welcome});
    StepSeconds(2.0);
    EXPECT_TRUE(welcome->starts->empty());

    expedition->CurrentState = ExpeditionState::Shop;
    StepSeconds(0.6);
    ASSERT_NE(Running(manager), nullptr);
    // The pointer is taken before the first completion, so the second report reaches the same copy
    // although it is no longer the active tutorial.
    ScriptedTutorial* running = Running(manager);
    running->OnTutorialCompleted();
    running->OnTutorialCompleted(); // a second report only warns
    EXPECT_EQ(SavedIds(), std::vector<std::string>{"welcome"});
    EXPECT_EQ(logs->Count("Received completion for a tutorial that is not active: welcome"), 1);

    // The next start of the game never shows it again, nor another tutorial of the same id.
    RestartGame();
    expedition = &AddSystem<ExpeditionManager>("Expedition");
    // A new object with index 0 and its condition true: nothing but the saved id can hold it back.
    auto sameId = std::make_shared<ScriptedTutorial>("welcome", 0);
    auto& restarted = MakeManager({sameId});
    StepSeconds(2.0);
    EXPECT_TRUE(sameId->starts->empty());
    EXPECT_EQ(Running(restarted), nullptr);
}

// The broken tutorial has the lower index, so it is tried first and throws. That check ends with
// nothing running and no analytics event; once its shared flag is cleared, the next check picks
// merge.
TEST_F(GameTutorialManagerTests, ATutorialThatFailsToStartBlocksNoOther) {
    auto broken = std::make_shared<ScriptedTutorial>("broken", 0);
    broken->failsToStart = true;
    auto merge = std::make_shared<ScriptedTutorial>("merge", 1);
    auto& manager = MakeManager({broken, merge});
    StepSeconds(0.6);
    EXPECT_EQ(Running(manager), nullptr);
    EXPECT_EQ(logs->Count("Tutorial broken failed to start: no dialog"), 1);
    *broken->canStart = false;
    StepSeconds(0.6);
    ASSERT_NE(Running(manager), nullptr);
    EXPECT_EQ(Running(manager)->TutorialId, "merge");
    EXPECT_EQ(logger->events, std::vector<std::string>{"tutorial_started merge"});
}

TEST_F(GameTutorialManagerTests, ASavedNullListReadsAsNoneCompleted) {
    // Writes the raw text of a save whose list is null; the restart that follows makes the game
    // read it back instead of using an entity already in memory.
    Save().SaveData(GameTutorialManagerEntity::Key, R"({"completedTutorials":null,"Name":"game_tutorials"})");
    RestartGame();
    expedition = &AddSystem<ExpeditionManager>("Expedition");
    auto welcome = std::make_shared<ScriptedTutorial>("welcome", 0);
    auto& manager = MakeManager({welcome});
    StepSeconds(0.6);
    EXPECT_EQ(logs->Count("LoadData Success. Entity game_tutorials"), 1) << "read, not refused";
    ASSERT_NE(Running(manager), nullptr);
    // Completing a tutorial shows that the list read from null can also be added to and saved.
    Running(manager)->OnTutorialCompleted();
    EXPECT_EQ(SavedIds(), std::vector<std::string>{"welcome"});
}

TEST_F(GameTutorialManagerTests, ADestroyedManagerIsNoLongerTheInstance) {
    auto& manager = MakeManager({std::make_shared<ScriptedTutorial>("welcome", 0)});
    EXPECT_EQ(GameTutorialManager::Instance(), &manager);
    Engine::Destroy(&manager.gameObject());
    // A frame passes between the destruction and the check, so the manager's teardown has run by
    // then.
    StepFrames(1);
    EXPECT_EQ(GameTutorialManager::Instance(), nullptr);
}

} // namespace
