/*
 * Covers how a level set picks a level and how the level service loads, completes and remembers
 * levels. Two indexes matter: the saved one, which says what comes next and moves on after a win,
 * and the active one, which is -1 while no level is loaded. The levels used here count their
 * loads, so tests can see which object was picked. A test that needs a saved index plants it first
 * and calls the fixture's Start afterwards.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/LevelService/ILevelService.h"
#include "BaseScripts/Runtime/LevelService/LevelServiceEntity.h"
#include "BaseScripts/Runtime/LevelService/PlayHistoryEntity.h"
#include "BaseScripts/Runtime/SaveService/EncryptedSaveHandler.h"
#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/SaveService/SaveFileKey.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/platform/Files.h"
#include "tests/BaseScripts/Support/BaseServicesFixture.h"

namespace {

using namespace Tovane::BaseServices;
using LevelServices::LevelResult;

// Counts its loads and finishes both tasks at once, so the tests wait on nothing but the service
// itself.
class RecordingLevel : public LevelServices::LevelConfig {
public:
    int loads = 0;
    LevelServices::LevelData* GetLevelData() override { return nullptr; }
    Engine::Task<void> LoadLevel() override {
        ++loads;
        return Engine::CompletedTask();
    }
    Engine::Task<void> UnloadLevel() override { return Engine::CompletedTask(); }
};

std::vector<std::shared_ptr<RecordingLevel>> MakeLevels(int count) {
    std::vector<std::shared_ptr<RecordingLevel>> levels;
    for (int i = 0; i < count; ++i) levels.push_back(std::make_shared<RecordingLevel>());
    return levels;
}

// The set shares the caller's level objects, so a test can recognise a level by pointer and read
// its count after the service used it. The default id is the one the service looks for; with a set
// named otherwise, level 0 is not found.
std::shared_ptr<LevelServices::LevelSet> MakeSet(const std::vector<std::shared_ptr<RecordingLevel>>& levels,
                                                 bool playLast, const std::string& id = "default") {
    auto set = std::make_shared<LevelServices::LevelSet>();
    set->id = id;
    for (const auto& level : levels) set->levels.push_back(level);
    set->playLastLevelAfterCompleted = playLast;
    return set;
}

TEST(LevelSetTest, IndexesOutsideTheListGiveTheLastLevelOnlyWhenReplayIsOn) {
    const auto five = MakeLevels(5);
    struct Case {
        int index;
        bool playLast;
        int expected; // index into `five`, -1 for none
    } cases[] = {
        {0, false, 0}, {4, false, 4}, {7, false, -1}, {-1, false, -1},
        {0, true, 0},  {7, true, 4},  {5, true, 4},   {-1, true, 4},
    };
    // In a set of five, index 5 is the first one past the end. With replay on, -1 leads to the
    // last level too, not to the first.
    for (const auto& c : cases) {
        const auto set = MakeSet(five, c.playLast);
        const auto found = set->GetLevelConfig(c.index);
        if (c.expected < 0) {
            EXPECT_EQ(found, nullptr) << c.index << " " << c.playLast;
        } else {
            EXPECT_EQ(found, five[static_cast<std::size_t>(c.expected)]) << c.index << " " << c.playLast;
        }
    }
    // An empty set has no last level to fall back on, so replay makes no difference.
    for (bool playLast : {false, true}) {
        const auto empty = MakeSet({}, playLast);
        for (int index : {-1, 0, 3}) EXPECT_EQ(empty->GetLevelConfig(index), nullptr);
    }
}

class LevelServiceTest : public TestSupport::BaseServicesFixture {
protected:
    std::vector<std::shared_ptr<RecordingLevel>> levels = MakeLevels(5);

    // Left to the test bodies rather than SetUp, because they choose the settings and may need a
    // save in place beforehand.
    void Start(bool playLast = false, bool debugLog = true, const std::string& setId = "default") {
        auto settings = Settings(debugLog);
        settings->levelServiceSettings.levelSets = {MakeSet(levels, playLast, setId)};
        StartServices(settings);
    }
    void SaveIndex(int index) {
        SaveServices::EncryptedSaveHandler(SaveServices::SaveFileKey)
            .SaveData("levelServiceData", "{\"currentLevelIndex\":" + std::to_string(index) + "}");
    }
    std::vector<LevelResult> History() {
        return TovaneServices::SaveService()->GetTypeData<LevelServices::PlayHistoryEntity>()->playHistory;
    }
    LevelServices::ILevelService& Levels() { return *TovaneServices::LevelService(); }
};

TEST_F(LevelServiceTest, AFreshInstallLoadsLevelZeroAndRaisesStarted) {
    Start();
    std::vector<int> started;
    auto subscription = Levels().OnLevelStarted().Subscribe([&](int index) { started.push_back(index); });
    EXPECT_EQ(Levels().GetCurrentLevelIndex(), 0);
    // The saved index is already 0 while nothing is active; -1 marks that state.
    EXPECT_EQ(Levels().ActiveLevelIndex(), -1);
    auto load = Levels().LoadNextLevel();
    StepFrames(1);
    EXPECT_TRUE(load.IsCompleted());
    EXPECT_EQ(levels[0]->loads, 1);
    EXPECT_EQ(Levels().ActiveLevelConfig(), levels[0]);
    EXPECT_EQ(Levels().ActiveLevelIndex(), 0);
    EXPECT_EQ(started, std::vector<int>{0});

    auto unload = Levels().UnloadLevel();
    StepFrames(1);
    EXPECT_EQ(Levels().ActiveLevelConfig(), nullptr);
    EXPECT_EQ(Levels().ActiveLevelIndex(), -1);
}

TEST_F(LevelServiceTest, OnlyAWinOfTheSavedLevelAdvancesTheIndexAndEveryEndIsRecorded) {
    struct Case {
        const char* what;
        int saved;
        int played;
        bool won;
        int savedAfter;
    } cases[] = {
        {"win of the saved level", 2, 2, true, 3},
        {"win of an earlier level", 3, 1, true, 3},
        {"loss of the saved level", 2, 2, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RestartApplication();
        SaveIndex(c.saved);
        Start();
        std::vector<std::pair<int, bool>> completed;
        auto subscription = Levels().OnLevelCompleted().Subscribe([&](int i, bool w) { completed.emplace_back(i, w); });
        // No frame is stepped before the level is completed, so the load must make the level
        // active at once; the recording level's finished task allows that.
        Levels().LoadLevel(c.played).Forget();
        Levels().LevelCompleted(c.won);
        // A win counts when the played index equals the saved one: 2 and 2 give 3, while winning 1
        // with 3 saved leaves 3.
        EXPECT_EQ(Levels().GetCurrentLevelIndex(), c.savedAfter);
        EXPECT_EQ(History(), (std::vector<LevelResult>{{c.played, c.won}}));
        EXPECT_EQ(completed, (std::vector<std::pair<int, bool>>{{c.played, c.won}}));
        // Still active after the end of the run.
        EXPECT_EQ(Levels().ActiveLevelIndex(), c.played);

        // The index is written at once, the history soon after; both come back after a restart.
        SaveServices::EncryptedSaveHandler files(SaveServices::SaveFileKey);
        // The restart must wait until the history is on disk, or the list read back could lack
        // this run.
        ASSERT_TRUE(WaitFor([&] { return files.LoadData("playHistoryData").status == SaveServices::SaveReadStatus::Ok; }));
        RestartApplication();
        Start();
        EXPECT_EQ(Levels().GetCurrentLevelIndex(), c.savedAfter);
        EXPECT_EQ(History(), (std::vector<LevelResult>{{c.played, c.won}}));
        // The next row expects a single entry, so this one's history has to go. The index file
        // needs no such step, as SaveIndex overwrites it.
        Engine::Files::Delete(files.PathOf("playHistoryData"));
    }
}

TEST_F(LevelServiceTest, CompletingWithoutAnActiveLevelRecordsMinusOneAndMovesNothing) {
    Start();
    // With nothing active the played index is -1, which does not match the saved 0, so the win is
    // recorded but the index stays.
    Levels().LevelCompleted(true);
    EXPECT_EQ(Levels().GetCurrentLevelIndex(), 0);
    EXPECT_EQ(History(), (std::vector<LevelResult>{{-1, true}}));
}

TEST_F(LevelServiceTest, AMissingLevelIsReportedUnderDebugLogAndAnExhaustedCampaignWarns) {
    struct Case {
        const char* what;
        bool debugLog;
        int index;
        const char* setId;
        const char* expectedLine; // null: no line at all
        bool warning;
    } cases[] = {
        {"negative index, debugLog on", true, -1, "default", "[LevelService] Level -1 not found", false},
        {"negative index, debugLog off", false, -1, "default", nullptr, false},
        {"no default set", true, 0, "other", "[LevelService] Level 0 not found", false},
        {"campaign exhausted, debugLog off", false, 7, "default", "[LevelService] Level 7 not found", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RestartApplication();
        logs->Clear();
        // Replay is off; with it on, -1 and 7 would both find the last of the five levels.
        Start(false, c.debugLog, c.setId);
        std::vector<int> started;
        auto subscription = Levels().OnLevelStarted().Subscribe([&](int index) { started.push_back(index); });
        auto load = Levels().LoadLevel(c.index);
        EXPECT_TRUE(load.IsCompleted());
        EXPECT_TRUE(started.empty());
        EXPECT_EQ(Levels().ActiveLevelIndex(), -1);
        // A negative index is logged just under debugLog, but running past the end is logged even
        // without it: 7 in a set of five.
        if (c.expectedLine == nullptr) {
            EXPECT_FALSE(logs->Contains("[LevelService]"));
        } else {
            EXPECT_TRUE(logs->Contains(c.expectedLine));
            EXPECT_EQ(logs->Messages(Engine::LogLevel::Warning).size() > 0 && logs->Contains("levels of the set are completed"),
                      c.warning);
        }
    }
}

TEST_F(LevelServiceTest, PastTheLastLevelTheReplayFlagDecidesWhatLoads) {
    SaveIndex(5);
    Start(true);
    // Index 5 plays levels[4], but the active index stays 5. It therefore still equals the saved
    // one, and the win moves that to 6; an active index of 4 would count as an earlier level and
    // move nothing.
    auto load = Levels().LoadNextLevel();
    StepFrames(1);
    EXPECT_EQ(levels[4]->loads, 1);
    EXPECT_EQ(Levels().ActiveLevelIndex(), 5);
    Levels().LevelCompleted(true);
    EXPECT_EQ(Levels().GetCurrentLevelIndex(), 6);
}

} // namespace
