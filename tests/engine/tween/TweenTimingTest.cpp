// The timing rules of a tween's timeline, on the headless clock (one frame = 1/60 s).
#include <cmath>

#include "tests/engine/tween/TweenTestSupport.h"

using namespace Engine;
using namespace TweenTests;

namespace {

class TweenTimingTest : public TweenTest {};

struct TimingCase {
    const char* rule;
    float duration;
    float delay;
    int loops;
    LoopType loopType;
    int frames;
    float value;  // 0 -> 1, linear
    int updates;  // OnUpdate calls
    int steps;    // OnStepComplete calls
    bool complete;
};

TEST_F(TweenTimingTest, TimelineRules) {
    const TimingCase cases[] = {
        {"plays over its duration", 0.1f, 0, 1, LoopType::Restart, 3, 0.5f, 3, 0, false},
        {"ends on the frame that reaches its duration", 0.1f, 0, 1, LoopType::Restart, 6, 1.0f, 6, 1, true},
        {"holds still during its delay", 0.1f, 0.05f, 1, LoopType::Restart, 2, 0.0f, 0, 0, false},
        {"starts when its delay is over", 0.1f, 0.05f, 1, LoopType::Restart, 6, 0.5f, 4, 0, false},
        {"delay counts before the first loop only", 0.1f, 0.05f, 2, LoopType::Restart, 12, 0.5f, 10, 1, false},
        {"delay counts before the first loop only (end)", 0.1f, 0.05f, 2, LoopType::Restart, 15, 1.0f, 13, 2, true},
        {"elapsed time past a loop's end carries into the next", 0.025f, 0, 3, LoopType::Restart, 2, 1.0f / 3.0f, 2, 1,
         false},
        {"several loop ends in one step each count", 0.025f, 0, 3, LoopType::Restart, 5, 1.0f, 5, 3, true},
        {"Yoyo runs the second loop backwards", 0.1f, 0, 2, LoopType::Yoyo, 8, 2.0f / 3.0f, 8, 1, false},
        {"Yoyo with an even loop count ends at the start", 0.1f, 0, 2, LoopType::Yoyo, 12, 0.0f, 12, 2, true},
        {"Incremental adds the change each loop", 0.1f, 0, 3, LoopType::Incremental, 9, 1.5f, 9, 1, false},
        {"Incremental ends at start + loops x change", 0.1f, 0, 3, LoopType::Incremental, 18, 3.0f, 18, 3, true},
        {"endless loops never complete", 0.1f, 0, -1, LoopType::Restart, 61, 1.0f / 6.0f, 61, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        float x = 0;
        int updates = 0, steps = 0, completes = 0, kills = 0;
        Tween t = DOTween::To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, c.duration)
                      .SetEase(Ease::Linear)
                      .SetDelay(c.delay)
                      .SetLoops(c.loops, c.loopType)
                      .OnUpdate([&] { ++updates; })
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { ++completes; })
                      .OnKill([&] { ++kills; });
        StepFrames(c.frames);
        EXPECT_NEAR(x, c.value, 1e-4f);
        EXPECT_EQ(updates, c.updates);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(completes, c.complete ? 1 : 0);
        EXPECT_EQ(kills, c.complete ? 1 : 0); // auto-kill on completion
        EXPECT_EQ(t.IsActive(), !c.complete);
        t.Kill();
    }
}

TEST_F(TweenTimingTest, CallbacksFireInOrderOncePerEvent) {
    float x = 0;
    DOTween::To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.05f)
        .SetDelay(0.05f)
        .SetLoops(2)
        .OnStart(Note("start"))
        .OnUpdate([&] { journal.push_back("update " + std::to_string(Time::frameCount())); })
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    StepFrames(12);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "update 3", "update 4", "update 5", "update 6", "step",
                                                 "update 7", "update 8", "update 9", "step", "complete", "kill"}));
}

// Records how far tweens made at different points of a frame have advanced.
struct Maker : Component {
    Tween* fromUpdate = nullptr;
    Tween* fromLateUpdate = nullptr;
    float a = 0, b = 0;
    void Update() override {
        if (Time::frameCount() == 1)
            *fromUpdate = DOTween::To<float>([this] { return a; }, [this](float v) { a = v; }, 1.0f, 1.0f);
    }
    void LateUpdate() override {
        if (Time::frameCount() == 1)
            *fromLateUpdate = DOTween::To<float>([this] { return b; }, [this](float v) { b = v; }, 1.0f, 1.0f);
    }
};

TEST_F(TweenTimingTest, ATweenFirstAdvancesAtTheNextTweenStage) {
    Tween early, late, fromCallback;
    auto& maker = GameObject::Create("maker").AddComponent<Maker>();
    maker.fromUpdate = &early;
    maker.fromLateUpdate = &late;
    float y = 0;
    Tween made = DOTween::To<float>([&] { return y; }, [&](float v) { y = v; }, 1.0f, 0.01f).OnComplete([&] {
        fromCallback = DOTween::To<float>([&] { return y; }, [&](float v) { y = v; }, 2.0f, 1.0f);
    });
    EXPECT_EQ(made.Elapsed(), 0.0f); // nothing runs at creation

    StepFrames(1);
    EXPECT_NEAR(early.Elapsed(), Frame, 1e-7); // Update comes before the tween stage
    EXPECT_EQ(late.Elapsed(), 0.0f);           // LateUpdate comes after it
    EXPECT_TRUE(fromCallback.IsActive());
    EXPECT_EQ(fromCallback.Elapsed(), 0.0f); // made inside the tween stage: waits for the next one

    StepFrames(1);
    EXPECT_NEAR(early.Elapsed(), 2 * Frame, 1e-7);
    EXPECT_NEAR(late.Elapsed(), Frame, 1e-7);
    EXPECT_NEAR(fromCallback.Elapsed(), Frame, 1e-7);
}

TEST_F(TweenTimingTest, EndingCallsFireTheirCallbacksOnce) {
    struct Case {
        const char* call;
        std::function<void(Tween&)> end;
        std::vector<std::string> expected;
        float value;
    };
    const Case cases[] = {
        {"Complete", [](Tween& t) { t.Complete(); }, {"complete", "kill"}, 1.0f},
        {"Kill(true)", [](Tween& t) { t.Kill(true); }, {"complete", "kill"}, 1.0f},
        {"Kill(false)", [](Tween& t) { t.Kill(); }, {"kill"}, 0.5f},
        {"DOTween::Kill(id, true)", [](Tween&) { DOTween::Kill("t", true); }, {"complete", "kill"}, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        journal.clear();
        float x = 0;
        Tween t = DOTween::To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.1f)
                      .SetEase(Ease::Linear)
                      .SetId("t")
                      .OnComplete(Note("complete"))
                      .OnKill(Note("kill"));
        StepFrames(3);
        c.end(t);
        EXPECT_EQ(journal, c.expected);
        EXPECT_NEAR(x, c.value, 1e-5f);
        // Ending again, or stepping on, changes nothing.
        t.Complete();
        t.Kill(true);
        StepFrames(10);
        EXPECT_EQ(journal, c.expected);
        EXPECT_NEAR(x, c.value, 1e-5f);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTimingTest, EndingATweenInsideItsOwnCallbacksIsSafe) {
    float x = 0, other = 0;
    Tween self, victim;
    self = DOTween::To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)
               .OnUpdate([&] {
                   journal.push_back("update");
                   self.Kill();
                   victim.Kill(); // made later, so not advanced yet this frame
               })
               .OnComplete(Note("complete"))
               .OnKill(Note("kill"));
    victim = DOTween::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    StepFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"update", "kill"}));
    EXPECT_EQ(other, 0.0f);

    // Completing from inside OnUpdate, with the tween kept: OnComplete still fires once.
    journal.clear();
    float y = 0;
    Tween keep;
    keep = DOTween::To<float>([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f)
               .SetAutoKill(false)
               .SetLoops(3)
               .OnUpdate([&] { keep.Complete(); })
               .OnStepComplete(Note("step"))
               .OnComplete(Note("complete"));
    StepFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete"}));
    EXPECT_EQ(y, 1.0f);
    EXPECT_TRUE(keep.IsActive());
    EXPECT_TRUE(keep.IsComplete());
}

TEST_F(TweenTimingTest, ScaledTweensFollowTimeScaleAndUnscaledOnesDoNot) {
    float scaled = 0, unscaled = 0;
    DOTween::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.1f).SetEase(Ease::Linear);
    DOTween::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.1f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    Time::SetTimeScale(0.5f);
    StepFrames(3);
    EXPECT_NEAR(scaled, 0.25f, 1e-4f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    Time::SetTimeScale(0.0f);
    StepFrames(3);
    EXPECT_NEAR(scaled, 0.25f, 1e-4f);
    EXPECT_NEAR(unscaled, 1.0f, 1e-4f);
}

} // namespace
