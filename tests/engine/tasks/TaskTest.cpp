#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

class TaskTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadTestScene();
    }
    std::vector<std::string> journal;
};

// Records the frame stage a task resumes in.
struct StageProbe : Component {
    std::vector<std::string>* journal = nullptr;
    void Update() override { journal->push_back("update " + std::to_string(Time::frameCount())); }
    void LateUpdate() override { journal->push_back("late " + std::to_string(Time::frameCount())); }
};

TEST_F(TaskTest, StartsEagerlyAndResumesAtTheTaskStage) {
    auto& probe = GameObject::Create("probe").AddComponent<StageProbe>();
    probe.journal = &journal;
    auto run = [this]() -> Task<void> {
        journal.push_back("begin");
        co_await Yield();
        journal.push_back("after yield " + std::to_string(Time::frameCount()));
        co_await NextFrame();
        journal.push_back("after next frame " + std::to_string(Time::frameCount()));
        co_await WaitForEndOfFrame();
        journal.push_back("end of frame " + std::to_string(Time::frameCount()));
    };
    run().Forget();
    EXPECT_EQ(journal, (std::vector<std::string>{"begin"}));
    StepFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "update 1", "after yield 1", "late 1", "update 2",
                                                 "after next frame 2", "late 2", "end of frame 2"}));
}

TEST_F(TaskTest, ResultsAndExceptionsFlowThroughAwait) {
    auto inner = []() -> Task<int> {
        co_await DelayFrame(2);
        co_return 41;
    };
    auto failing = []() -> Task<int> {
        co_await Yield();
        throw std::runtime_error("bad");
    };
    int result = 0;
    std::string error;
    auto outer = [&]() -> Task<void> {
        result = co_await inner() + 1;
        try {
            co_await failing();
        } catch (const std::exception& e) {
            error = e.what();
        }
    };
    auto t = outer();
    EXPECT_FALSE(t.IsCompleted());
    StepFrames(4);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(result, 42);
    EXPECT_EQ(error, "bad");
}

TEST_F(TaskTest, GameTimeDelayFreezesAtTimeScaleZeroWhileRealTimeGoesOn) {
    bool game = false, real = false;
    auto g = [&]() -> Task<void> {
        co_await Delay(100, DelayType::GameTime);
        game = true;
    };
    auto r = [&]() -> Task<void> {
        co_await Delay(100, DelayType::RealTime);
        real = true;
    };
    Time::SetTimeScale(0);
    g().Forget();
    r().Forget();
    StepSeconds(0.0);
    StepFrames(12);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
    Time::SetTimeScale(1);
    StepFrames(7);
    EXPECT_TRUE(game);
}

TEST_F(TaskTest, DelayResumesOnTheFirstFrameAtOrPastItsTime) {
    int resumedFrame = -1;
    auto t = [&]() -> Task<void> {
        co_await Delay(50);
        resumedFrame = Time::frameCount();
    };
    t().Forget();
    StepFrames(5);
    // 50 ms at 1/60 s per frame is reached at frame 3 (0.05 s).
    EXPECT_EQ(resumedFrame, 3);
}

TEST_F(TaskTest, CancelledDelayNeverRunsTheCodeAfterItAndEndsQuietly) {
    CancellationTokenSource cts;
    bool after = false, caught = false;
    auto t = [&]() -> Task<void> {
        co_await Delay(1000, cts.Token());
        after = true;
    };
    auto watcher = [&]() -> Task<void> {
        try {
            co_await Delay(1000, cts.Token());
        } catch (const OperationCanceledException&) {
            caught = true;
        }
    };
    t().Forget();
    watcher().Forget();
    StepFrames(2);
    cts.Cancel();
    StepFrames(1);
    EXPECT_FALSE(after);
    EXPECT_TRUE(caught);
    StepSeconds(2);
    EXPECT_FALSE(after);
    EXPECT_EQ(logs->Count(LogLevel::Error), 0);
    EXPECT_EQ(App().scheduler().PendingWaitCount(), 0u);
}

TEST_F(TaskTest, AlreadyCancelledTokenThrowsWithoutSuspending) {
    CancellationTokenSource cts;
    cts.Cancel();
    bool caught = false;
    auto t = [&]() -> Task<void> {
        try {
            co_await NextFrame(cts.Token());
        } catch (const OperationCanceledException&) {
            caught = true;
        }
    };
    auto task = t();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(caught);
}

TEST_F(TaskTest, OwnerDestructionTearsDownItsTasksWithoutResuming) {
    struct Owner : Component {
        int* steps = nullptr;
        bool* destroyedLocal = nullptr;
        Task<void> Loop() {
            struct Guard {
                bool* flag;
                ~Guard() { *flag = true; }
            } guard{destroyedLocal};
            for (;;) {
                co_await Inner();
                ++*steps;
            }
        }
        Task<void> Inner() { co_await DelayFrame(1); }
    };
    int steps = 0;
    bool localDestroyed = false;
    auto& owner = GameObject::Create("owner").AddComponent<Owner>();
    owner.steps = &steps;
    owner.destroyedLocal = &localDestroyed;
    owner.Loop().Forget(owner);
    StepFrames(3);
    EXPECT_EQ(steps, 3);
    Destroy(&owner.gameObject());
    StepFrames(1); // the owner dies at the end of this frame, after the task ran once more
    int stepsAtDeath = steps;
    StepFrames(5);
    EXPECT_EQ(steps, stepsAtDeath);
    EXPECT_TRUE(localDestroyed);
    EXPECT_EQ(App().scheduler().DetachedTaskCount(), 0u);
    EXPECT_EQ(App().scheduler().PendingWaitCount(), 0u);
}

TEST_F(TaskTest, UnawaitedExceptionIsLoggedButCancellationIsNot) {
    auto failing = []() -> Task<void> {
        co_await Yield();
        throw std::runtime_error("lost failure");
    };
    auto cancelled = []() -> Task<void> {
        co_await Yield();
        throw OperationCanceledException();
    };
    failing().Forget();
    cancelled().Forget();
    StepFrames(1);
    EXPECT_EQ(logs->Count("lost failure"), 1);
    EXPECT_EQ(logs->Count(LogLevel::Error), 1);
}

TEST_F(TaskTest, WaitUntilAndWhenAll) {
    int counter = 0;
    auto& ticker = GameObject::Create("ticker");
    struct Ticker : Component {
        int* counter = nullptr;
        void Update() override { ++*counter; }
    };
    ticker.AddComponent<Ticker>().counter = &counter;
    auto waitFor = [&](int n) -> Task<int> {
        co_await WaitUntil([&, n] { return counter >= n; });
        co_return n * 10;
    };
    std::vector<Task<int>> tasks;
    tasks.push_back(waitFor(3));
    tasks.push_back(waitFor(1));
    auto all = WhenAll(std::move(tasks));
    StepFrames(2);
    EXPECT_FALSE(all.IsCompleted());
    StepFrames(1);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.Result(), (std::vector<int>{30, 10}));
}

TEST_F(TaskTest, WorkerResultComesBackOnTheMainThread) {
    std::thread::id mainId = std::this_thread::get_id();
    std::thread::id workerId, resumedId;
    auto t = [&]() -> Task<int> {
        int v = co_await RunOnWorkerThread<int>([&] {
            workerId = std::this_thread::get_id();
            return 5;
        });
        resumedId = std::this_thread::get_id();
        co_return v;
    };
    auto task = t();
    // The worker runs on the wall clock, the frames on the virtual one: give it real time.
    for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        StepFrames(1);
    }
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 5);
    EXPECT_NE(workerId, mainId);
    EXPECT_EQ(resumedId, mainId);
}

TEST_F(TaskTest, CompletionSourceResumesWaitersAtTheNextTaskStage) {
    TaskCompletionSource<std::string> source;
    std::string got;
    auto t = [&]() -> Task<void> { got = co_await source.GetTask(); };
    t().Forget();
    source.TrySetResult(std::string("ready"));
    EXPECT_EQ(got, "");
    EXPECT_FALSE(source.TrySetResult(std::string("again")));
    StepFrames(1);
    EXPECT_EQ(got, "ready");
}

} // namespace
