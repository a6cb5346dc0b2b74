// Sequences: how additions are laid out, how the timeline plays, loops and ends, and that held
// tweens belong to it.
#include "tests/engine/tween/TweenTestSupport.h"

using namespace Engine;
using namespace TweenTests;

namespace {

class SequenceTest : public TweenTest {
protected:
    Tween Value(float& v, float end, float duration) {
        return DOTween::To<float>([&v] { return v; }, [&v](float n) { v = n; }, end, duration).SetEase(Ease::Linear);
    }
    float scratch = 0;
};

TEST_F(SequenceTest, AdditionsAreLaidOutOnTheTimeline) {
    struct Case {
        const char* layout;
        std::function<void(Sequence&)> build;
        float duration;
    };
    const Case cases[] = {
        {"Append places one after another", [&](Sequence& s) { s.Append(Value(scratch, 1, 0.1f)).Append(Value(scratch, 1, 0.1f)); }, 0.2f},
        {"Join runs with the previous one", [&](Sequence& s) { s.Append(Value(scratch, 1, 0.1f)).Join(Value(scratch, 1, 0.05f)); }, 0.1f},
        {"Join after an interval starts with the interval",
         [&](Sequence& s) { s.Append(Value(scratch, 1, 0.1f)).AppendInterval(0.05f).Join(Value(scratch, 1, 0.1f)); }, 0.2f},
        {"Insert places at a time", [&](Sequence& s) { s.Insert(0.3f, Value(scratch, 1, 0.1f)); }, 0.4f},
        {"PrependInterval moves everything later",
         [&](Sequence& s) { s.Append(Value(scratch, 1, 0.1f)).PrependInterval(0.05f); }, 0.15f},
        {"Prepend moves everything later by its length",
         [&](Sequence& s) { s.Append(Value(scratch, 1, 0.1f)).Prepend(Value(scratch, 1, 0.05f)); }, 0.15f},
        {"a held tween's delay and loops take time",
         [&](Sequence& s) { s.Append(Value(scratch, 1, 0.1f).SetDelay(0.05f).SetLoops(2)); }, 0.25f},
        {"a callback past the end extends it", [&](Sequence& s) { s.Append(Value(scratch, 1, 0.1f)).InsertCallback(0.5f, [] {}); }, 0.5f},
        {"the sequence's loops multiply it", [&](Sequence& s) { s.Append(Value(scratch, 1, 0.1f)).SetLoops(3); }, 0.3f},
    };
    for (const auto& c : cases) {
        Sequence s = DOTween::Sequence();
        c.build(s);
        EXPECT_NEAR(s.Duration(), c.duration, 1e-6f) << c.layout;
        s.Kill();
    }
}

TEST_F(SequenceTest, PlaysItsTimelineInOrder) {
    float a = 0, b = 7, c = 0;
    Sequence s = DOTween::Sequence()
                     .Append(Value(a, 1, 0.1f))
                     .AppendInterval(0.05f)
                     .Append(Value(b, 8, 0.1f))
                     .Join(Value(c, 1, 0.05f))
                     .AppendCallback([&] { journal.push_back("end " + std::to_string(b)); })
                     .InsertCallback(0, Note("begin"))
                     .OnComplete(Note("complete"));
    StepFrames(3); // 0.05 s
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 7.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin"}));
    StepFrames(6); // 0.15 s
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 7.0f, 1e-4f);
    EXPECT_NEAR(c, 0.0f, 1e-4f);
    StepFrames(3); // 0.2 s
    EXPECT_NEAR(b, 7.5f, 1e-4f);
    EXPECT_EQ(c, 1.0f);
    StepFrames(3); // 0.25 s: the end
    EXPECT_EQ(b, 8.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "end 8.000000", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AHeldTweenReadsItsStartWhenTheTimelineReachesIt) {
    float x = 0;
    DOTween::Sequence().Append(Value(x, 1, 0.1f)).Append(Value(x, 3, 0.1f));
    StepFrames(9); // half way through the second: from 1 (not 0) to 3
    EXPECT_NEAR(x, 2.0f, 1e-4f);
}

TEST_F(SequenceTest, RestartLoopsRewindAndFireCallbacksEachLoop) {
    float a = 0;
    Sequence s = DOTween::Sequence()
                     .Append(Value(a, 1, 0.1f))
                     .InsertCallback(0, Note("begin"))
                     .AppendCallback(Note("end"))
                     .SetLoops(2)
                     .OnStepComplete(Note("step"))
                     .OnComplete(Note("complete"));
    StepFrames(9); // half way through the second loop
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    StepFrames(3);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "end", "begin", "step", "end", "step", "complete"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayBackwardsAndPassCallbacksBothWays) {
    float a = 0;
    DOTween::Sequence()
        .Append(Value(a, 1, 0.1f))
        .InsertCallback(0.05f, [&] { journal.push_back("mid " + std::to_string(Time::frameCount())); })
        .SetLoops(2, LoopType::Yoyo);
    StepFrames(8); // 0.0333 s into the way back
    EXPECT_NEAR(a, 2.0f / 3.0f, 1e-4f);
    StepFrames(4);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"mid 3", "mid 9"}));
}

TEST_F(SequenceTest, SequencesNestAndRewindWhenJumpedBack) {
    float a = 0, b = 0;
    Sequence inner = DOTween::Sequence().Append(Value(a, 1, 0.05f)).SetLoops(2);
    Sequence outer = DOTween::Sequence().Append(inner).Append(Value(b, 1, 0.05f)).SetAutoKill(false);
    EXPECT_NEAR(outer.Duration(), 0.15f, 1e-6f);
    StepFrames(4); // 0.0667 s: the inner sequence's second loop
    EXPECT_NEAR(a, 1.0f / 3.0f, 1e-4f);
    EXPECT_EQ(b, 0.0f);
    StepFrames(5);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_TRUE(outer.IsComplete());

    // Jumping back renders the earlier state in reverse order; Restart goes back to the start.
    outer.Goto(0.075f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 0.0f);
    outer.Restart();
    EXPECT_EQ(a, 0.0f);
    StepFrames(9);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, HeldTweensBelongToTheSequence) {
    float a = 0, b = 0;
    Tween first = Value(a, 1, 0.1f).OnStart(Note("a start")).OnComplete(Note("a complete")).OnKill(Note("a kill"));
    Tween second = Value(b, 1, 0.1f);
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 2);
    Sequence s = DOTween::Sequence().Append(first).Append(second).OnComplete(Note("complete")).OnKill(Note("kill"));
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 1);

    // Their own controls are refused; they play with the sequence.
    first.Pause();
    first.Kill();
    EXPECT_EQ(logs->Count("a tween inside a Sequence is controlled by its Sequence"), 2);
    Sequence other = DOTween::Sequence().Append(first).Append(s);
    EXPECT_NEAR(other.Duration(), 0.2f, 1e-6f); // took s, refused first
    EXPECT_TRUE(logs->Contains("Sequence: cannot add a tween that is killed, already in a Sequence, or this Sequence"));
    other.Kill();
    EXPECT_FALSE(s.IsActive()); // killed with `other`, which held it
    EXPECT_EQ(journal, (std::vector<std::string>{"a kill", "kill"}));

    // Played through: held callbacks fire as the timeline passes them; held tweens end first.
    journal.clear();
    a = b = 0;
    Tween held = Value(a, 1, 0.1f).OnStart(Note("a start")).OnComplete(Note("a complete")).OnKill(Note("a kill"));
    Sequence played = DOTween::Sequence().Append(held).OnComplete(Note("complete")).OnKill(Note("kill"));
    StepFrames(3);
    EXPECT_TRUE(held.IsActive());
    Tween refused = Value(b, 1, 0.1f);
    played.Append(refused); // too late: it has started
    EXPECT_TRUE(logs->Contains("Sequence: a Sequence cannot change once it has started or is inside another"));
    EXPECT_NEAR(played.Duration(), 0.1f, 1e-6f);
    refused.Kill(); // refused, it stayed a tween of its own
    StepFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"a start", "a complete", "complete", "a kill", "kill"}));
    EXPECT_FALSE(held.IsActive());
}

TEST_F(SequenceTest, CompleteJumpsEverythingToItsEndWithoutInnerCallbacks) {
    float a = 0, b = 0;
    Sequence s = DOTween::Sequence()
                     .Append(Value(a, 1, 0.1f).OnComplete(Note("a complete")))
                     .AppendCallback(Note("callback"))
                     .Append(Value(b, 2, 0.1f))
                     .OnComplete(Note("complete"))
                     .OnKill(Note("kill"));
    s.Complete();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(SequenceTest, TargetIsRecordedAndADestroyedHeldTargetEndsItQuietly) {
    auto& owner = GameObject::Create("owner");
    auto& mover = GameObject::Create("mover");
    float later = 0;
    Sequence s = DOTween::Sequence()
                     .Append(DOMoveX(mover.transform(), 5, 0.1f))
                     .Append(Value(later, 1, 0.1f))
                     .SetTarget(owner)
                     .OnUpdate(Note("update"))
                     .OnKill(Note("kill"));
    EXPECT_EQ(s.Target(), Handle<Object>(owner));
    EXPECT_TRUE(DOTween::IsTweening(owner));
    StepFrames(2);
    Destroy(&mover);
    StepFrames(1); // still there during this frame's tween stage
    journal.clear();
    StepFrames(10);
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(later, 0.0f);
    EXPECT_FALSE(DOTween::IsTweening(owner));

    Sequence byTarget = DOTween::Sequence().AppendInterval(1).SetTarget(owner).OnKill(Note("killed by target"));
    EXPECT_EQ(DOTween::Kill(owner), 1);
    EXPECT_FALSE(byTarget.IsActive());
    EXPECT_EQ(journal, (std::vector<std::string>{"killed by target"}));
}

} // namespace
