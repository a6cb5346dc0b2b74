// What a handle does to its tween: control, reading back, from-values, awaiting, bad input.
#include <cmath>
#include <limits>

#include "tests/engine/tween/TweenTestSupport.h"

using namespace Engine;
using namespace TweenTests;

namespace {

class TweenControlTest : public TweenTest {
protected:
    float x = 0;
    Tween Linear(float end, float duration) {
        return DOTween::To<float>([this] { return x; }, [this](float v) { x = v; }, end, duration).SetEase(Ease::Linear);
    }
};

TEST_F(TweenControlTest, PausePlayGotoAndRestart) {
    Tween t = Linear(1.0f, 0.1f).SetDelay(0.05f).SetAutoKill(false).OnStart(Note("start")).OnComplete(Note("complete"));
    StepFrames(6); // 3 frames of delay, then 3 of play
    EXPECT_NEAR(x, 0.5f, 1e-4f);

    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    StepFrames(5);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    t.Play();
    StepFrames(1);
    EXPECT_NEAR(x, 4.0f / 6.0f, 1e-4f);

    // Goto jumps at once and leaves the tween paused.
    t.Goto(0.025f);
    EXPECT_NEAR(x, 0.25f, 1e-5f);
    EXPECT_FALSE(t.IsPlaying());
    StepFrames(2);
    EXPECT_NEAR(x, 0.25f, 1e-5f);
    // Reaching the end completes it; kept (no auto-kill), it stays active.
    t.Goto(5.0f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "complete"}));

    // Restart: back to the start value at once, the delay again, OnStart not again.
    t.Restart();
    EXPECT_EQ(x, 0.0f);
    EXPECT_TRUE(t.IsPlaying());
    StepFrames(2);
    EXPECT_EQ(x, 0.0f);
    StepFrames(7);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "complete", "complete"}));
    t.Restart(false);
    StepFrames(3);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
}

TEST_F(TweenControlTest, ElapsedAndDurationCountLoopsButNotTheDelay) {
    Tween t = Linear(1.0f, 0.1f).SetLoops(3).SetDelay(0.05f);
    EXPECT_FLOAT_EQ(t.Duration(), 0.3f);
    EXPECT_FLOAT_EQ(t.Duration(false), 0.1f);
    StepFrames(2);
    EXPECT_EQ(t.Elapsed(), 0.0f);
    StepFrames(10); // 0.2 s in, 0.15 s played
    EXPECT_NEAR(t.Elapsed(), 0.15f, 1e-5f);
    EXPECT_NEAR(t.Elapsed(false), 0.05f, 1e-5f);
    EXPECT_EQ(Linear(1, 0.1f).SetLoops(-1).Duration(), std::numeric_limits<float>::infinity());
    DOTween::KillAll();

    // An endless tween completes at the end of the loop it is in.
    x = 0;
    Tween endless = Linear(2.0f, 0.1f).SetLoops(-1, LoopType::Incremental).OnComplete(Note("complete"));
    StepFrames(9); // loop 1, half way: 3
    endless.Complete();
    EXPECT_NEAR(x, 4.0f, 1e-4f);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenControlTest, AHandleStaysSafeAfterItsTweenEnded) {
    Tween empty;
    EXPECT_FALSE(empty.IsActive());
    empty.Kill();
    empty.Complete();
    empty.SetEase(Ease::InQuad).SetLoops(2).OnKill(Note("never"));
    EXPECT_TRUE(empty.AwaitCompletion().IsCompleted());

    Tween t = Linear(1.0f, 0.05f).OnKill(Note("kill"));
    Tween copy = t;
    StepFrames(4);
    EXPECT_FALSE(copy.IsActive());
    EXPECT_FALSE(copy.IsPlaying());
    // Nothing below revives it or fires anything.
    copy.Restart();
    copy.Play();
    copy.Goto(0.01f);
    copy.OnKill(Note("late")).SetLoops(-1);
    copy.Kill(true);
    StepFrames(3);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"kill"}));
    EXPECT_FLOAT_EQ(copy.Elapsed(), 0.05f);
}

TEST_F(TweenControlTest, FromValuesApplyAtOnceAndRelativeValuesAreOffsets) {
    struct Case {
        const char* form;
        std::function<void(Tween&)> apply;
        float atOnce;
        float half;
        float end;
    };
    // Each starts at x = 10 with an end value of 20 over 0.1 s, linear.
    const Case cases[] = {
        {"To", [](Tween&) {}, 10, 15, 20},
        {"From()", [](Tween& t) { t.From(); }, 20, 15, 10},
        {"From(value)", [](Tween& t) { t.From(0); }, 0, 10, 20},
        {"SetRelative", [](Tween& t) { t.SetRelative(); }, 10, 20, 30},
        {"SetRelative then From()", [](Tween& t) { t.SetRelative().From(); }, 30, 20, 10},
        {"SetRelative then From(value)", [](Tween& t) { t.SetRelative().From(-10); }, 0, 15, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        x = 10;
        Tween t = Linear(20.0f, 0.1f);
        c.apply(t);
        EXPECT_FLOAT_EQ(x, c.atOnce);
        StepFrames(3);
        EXPECT_NEAR(x, c.half, 1e-3f);
        StepFrames(3);
        EXPECT_FLOAT_EQ(x, c.end);
    }
    // The start is read when the tween starts, not when it is made.
    x = 0;
    Tween late = Linear(10.0f, 0.1f).SetDelay(0.05f);
    StepFrames(2);
    x = 4;
    StepFrames(4);
    EXPECT_NEAR(x, 7.0f, 1e-3f);
    // A from-value of another type is refused; too late is refused too.
    late.From(Vector3(1, 2, 3));
    EXPECT_TRUE(logs->Contains("Tween.From: the tween has already started"));
    Linear(1.0f, 1.0f).From(Vector3(1, 2, 3));
    EXPECT_TRUE(logs->Contains("Tween.From: the value does not match the tween's type"));
}

TEST_F(TweenControlTest, ValueTypesInterpolate) {
    int i = 0;
    Vector2 v2;
    Vector3 v3{1, 1, 1};
    Color c = Color::Black();
    DOTween::To<int>([&] { return i; }, [&](int v) { i = v; }, 10, 0.1f).SetEase(Ease::Linear);
    DOTween::To<Vector2>([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(4, -2), 0.1f).SetEase(Ease::Linear);
    DOTween::To<Vector3>([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3(3, 1, -1), 0.1f).SetEase(Ease::Linear);
    DOTween::To<Color>([&] { return c; }, [&](Color v) { c = v; }, Color(1, 0.5f, 0, 0), 0.1f).SetEase(Ease::Linear);
    StepFrames(2);
    EXPECT_EQ(i, 3); // 3.33 rounds down
    EXPECT_NEAR(v2.x, 4.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(v2.y, -2.0f / 3.0f, 1e-4f);
    ExpectNear(v3, {1 + 2.0f / 3.0f, 1, 1 - 2.0f / 3.0f});
    EXPECT_NEAR(c.r, 1.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(c.g, 1.0f / 6.0f, 1e-4f);
    EXPECT_NEAR(c.a, 2.0f / 3.0f, 1e-4f);
    StepFrames(4);
    EXPECT_EQ(i, 10);
    EXPECT_EQ(c, Color(1, 0.5f, 0, 0));
}

TEST_F(TweenControlTest, EasesComeFromEnumsNamesAndCurves) {
    float a = 0, b = 0, c = 0, d = 0;
    auto make = [](float& v) { return DOTween::To<float>([&v] { return v; }, [&v](float n) { v = n; }, 1.0f, 0.1f); };
    make(a); // default OutQuad
    make(b).SetEase("InQuad");
    make(c).SetEase("Bouncy"); // unknown: the default
    // A curve whose last key is at 2: the tween's time maps onto [0, 2].
    make(d).SetEase(AnimationCurve{{0, 0, 0, 0}, {1, 0.9f, 0, 0}, {2, 1, 0, 0}});
    StepFrames(3);
    EXPECT_NEAR(a, 0.75f, 1e-4f);
    EXPECT_NEAR(b, 0.25f, 1e-4f);
    EXPECT_NEAR(c, 0.75f, 1e-4f);
    EXPECT_NEAR(d, 0.9f, 1e-4f);
    EXPECT_TRUE(logs->Contains("Tween.SetEase: unknown ease 'Bouncy'; using the default ease"));
}

TEST_F(TweenControlTest, AwaitCompletionResumesAfterCompleteOrKill) {
    Tween finishes = Linear(1.0f, 0.05f);
    Tween killed = Linear(1.0f, 5.0f);
    auto wait = [this](Tween t, std::string name) -> Task<void> {
        co_await t.AwaitCompletion();
        journal.push_back(name + " " + std::to_string(Time::frameCount()));
    };
    wait(finishes, "finished").Forget();
    wait(killed, "killed").Forget();
    StepFrames(3); // completes in frame 3's tween stage
    EXPECT_TRUE(journal.empty());
    StepFrames(1); // the waiter resumes at the next task stage
    killed.Kill();
    StepFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"finished 4", "killed 5"}));
    // Awaiting a tween that already ended completes at once.
    EXPECT_TRUE(finishes.AwaitCompletion().IsCompleted());
}

TEST_F(TweenControlTest, FaultsInCallbacksAndSettersAreLogged) {
    int updates = 0;
    Tween noisy = Linear(1.0f, 0.1f).OnUpdate([&] {
        ++updates;
        throw std::runtime_error("boom");
    });
    StepFrames(2);
    EXPECT_EQ(updates, 2); // the tween goes on
    EXPECT_EQ(logs->Count("Exception in Tween.OnUpdate: boom"), 2);

    // A failing setter ends the tween quietly instead of failing every frame.
    int calls = 0;
    Tween broken = DOTween::To<float>([] { return 0.0f; }, [&](float) {
                       ++calls;
                       throw std::runtime_error("gone");
                   }, 1.0f, 1.0f).OnKill(Note("kill"));
    StepFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(broken.IsActive());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(logs->Count("Exception in Tween.Setter: gone"), 1);

    // A shortcut's log names the object it moves.
    auto& go = GameObject::Create("crate");
    DOMoveX(go.transform(), 1, 1).OnStart([] { throw std::runtime_error("bad start"); });
    StepFrames(1);
    EXPECT_TRUE(logs->Contains("Exception in Tween.OnStart on 'crate': bad start"));
}

} // namespace
