// Control of running tweens by id and target, the per-Application manager, and DOVirtual.
#include "tests/engine/tween/TweenTestSupport.h"

using namespace Engine;
using namespace TweenTests;

namespace {

class DOTweenTest : public TweenTest {
protected:
    float sink = 0;
    Tween Value(float end = 1.0f, float duration = 1.0f) {
        return DOTween::To<float>([this] { return sink; }, [this](float v) { sink = v; }, end, duration);
    }
};

TEST_F(DOTweenTest, FindsTweensByIdOrTarget) {
    auto& a = GameObject::Create("a");
    auto& b = GameObject::Create("b");
    struct Case {
        const char* key;
        std::function<int()> call;
        int found;
    };
    // Made fresh for each case: two "fade" ids, one with `a` as id, one with `a` as target, and
    // a shortcut whose target is b's transform.
    const Case cases[] = {
        {"text id", [] { return DOTween::Kill("fade"); }, 2},
        {"object as id or target", [&] { return DOTween::Kill(a); }, 2},
        {"object through a handle", [&] { return DOTween::Kill(Handle<GameObject>(a)); }, 2},
        {"the transform a shortcut moves", [&] { return DOTween::Kill(b.transform()); }, 1},
        {"not its game object", [&] { return DOTween::Kill(b); }, 0},
        {"unknown id", [] { return DOTween::Kill("missing"); }, 0},
        {"Complete by id", [] { return DOTween::Complete("fade"); }, 2},
        {"KillAll", [] { return DOTween::KillAll(); }, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Value().SetId("fade");
        Value().SetId(std::string("fade"));
        Value().SetId(&a);
        Value().SetId("other").SetTarget(a);
        DOMoveX(b.transform(), 3, 1);
        EXPECT_EQ(c.call(), c.found);
        EXPECT_EQ(DOTween::TotalPlayingTweens(), 5 - c.found);
        DOTween::KillAll();
    }
}

TEST_F(DOTweenTest, IsTweeningAndTotalPlayingTweens) {
    Tween playing = Value().SetId("x");
    Tween delayed = Value().SetDelay(5).SetId("delayed");
    Tween paused = Value().SetId("paused");
    Tween kept = Value(1, 0.01f).SetAutoKill(false).SetId("kept");
    Tween nested = Value();
    DOTween::Sequence().Append(nested).SetId("sequence");
    paused.Pause();
    StepFrames(2);
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 3); // playing, delayed, the sequence
    EXPECT_TRUE(DOTween::IsTweening("paused"));
    EXPECT_FALSE(DOTween::IsTweening("paused", true));
    EXPECT_TRUE(DOTween::IsTweening("kept"));
    EXPECT_FALSE(DOTween::IsTweening("kept", true));
    EXPECT_TRUE(DOTween::IsTweening("delayed", true));
    EXPECT_EQ(DOTween::Complete("x"), 1);
    EXPECT_FALSE(DOTween::IsTweening("x"));
    EXPECT_EQ(DOTween::Complete("kept"), 0); // already complete
}

TEST_F(DOTweenTest, ANewApplicationGetsAFreshManager) {
    auto& go = GameObject::Create("old");
    Tween old = DOMoveX(go.transform(), 5, 1).OnKill(Note("old kill")).OnUpdate(Note("old update"));
    float kept = 0;
    Tween virtualOld = DOTween::To<float>([&] { return kept; }, [&](float v) { kept = v; }, 1, 1).OnKill(Note("v kill"));
    StepFrames(1);
    journal.clear();
    const float keptBefore = kept;

    RestartApplication(); // usually at the same address as the old one
    LoadTestScene();
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(virtualOld.IsActive());
    old.Kill(true);
    virtualOld.Complete();
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 0);
    EXPECT_EQ(DOTween::KillAll(), 0);
    float x = 0;
    Tween fresh = DOTween::To<float>([&] { return x; }, [&](float v) { x = v; }, 1, 0.05f);
    StepFrames(3);
    EXPECT_EQ(x, 1.0f);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(kept, keptBefore); // untouched since the restart

    // Restarting again with no tween call in between still leaves nothing stale.
    RestartApplication();
    RestartApplication();
    LoadTestScene();
    Tween third = DOTween::To<float>([&] { return x; }, [&](float v) { x = v; }, 3, 0.05f).SetEase(Ease::Linear);
    StepFrames(3);
    EXPECT_EQ(x, 3.0f);
}

TEST_F(DOTweenTest, VirtualFloatAndDelayedCall) {
    std::vector<float> values;
    DOVirtual::Float(10, 20, 0.05f, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear);
    StepFrames(4);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[0], 10 + 10.0f / 3.0f, 1e-4f);
    EXPECT_EQ(values[2], 20.0f);

    // The default ignores the time scale; asked not to, it waits for game time.
    Time::SetTimeScale(0);
    DOVirtual::DelayedCall(0.05f, Note("unscaled"));
    DOVirtual::DelayedCall(0.05f, Note("scaled"), false);
    StepFrames(2);
    EXPECT_TRUE(journal.empty());
    StepFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"unscaled"}));
    Time::SetTimeScale(1);
    StepFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"unscaled", "scaled"}));

    // With loops it calls again each delay; killed, never.
    journal.clear();
    Tween repeat = DOVirtual::DelayedCall(0.05f, Note("tick")).SetLoops(3);
    Tween cancelled = DOVirtual::DelayedCall(0.05f, Note("cancelled"));
    cancelled.Kill();
    StepFrames(10);
    EXPECT_EQ(journal, (std::vector<std::string>{"tick", "tick", "tick"}));
    EXPECT_FALSE(repeat.IsActive());
}

TEST(DOTweenWithoutApplicationTest, MakesAnInertTweenAndSaysSo) {
    ASSERT_EQ(Application::Current(), nullptr);
    TestSupport::LogCapture logs;
    float x = 0;
    Tween t = DOTween::To<float>([&] { return x; }, [&](float v) { x = v; }, 1, 1).OnComplete([&] { x = 5; });
    Sequence s = DOTween::Sequence().Append(t);
    t.Complete();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(DOTween::KillAll(), 0);
    EXPECT_EQ(logs.Count("DOTween: no running Application; the tween does nothing"), 2);
}

} // namespace
