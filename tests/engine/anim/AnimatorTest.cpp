#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

// Notes every event with the state the animator was in when it arrived.
class EventLog : public Component, public IAnimationEventReceiver {
public:
    std::vector<std::string> events;
    void OnAnimationEvent(const std::string& functionName) override { events.push_back(functionName); }
    int Count(const std::string& name) const {
        int n = 0;
        for (auto& e : events) n += e == name ? 1 : 0;
        return n;
    }
};

// The game's shape of a hero controller: idle loops, attacks return to idle, death holds.
std::shared_ptr<RuntimeAnimatorController> HeroController() {
    auto c = std::make_shared<RuntimeAnimatorController>("Hero");
    auto idle = std::make_shared<AnimationClip>("idle", 1.0f, true);
    auto attack = std::make_shared<AnimationClip>("attack", 0.5f, false, std::vector<AnimationEvent>{{0.5f, "OnAttack"}});
    auto walk = std::make_shared<AnimationClip>("walk", 0.4f, true, std::vector<AnimationEvent>{{0.5f, "OnStep"}});
    auto ability = std::make_shared<AnimationClip>("ability", 1.0f, false, std::vector<AnimationEvent>{{0.5f, "OnAbility"}});
    auto death = std::make_shared<AnimationClip>("death", 1.0f, false, std::vector<AnimationEvent>{{1.0f, "OnDeathEnd"}});
    c->AddParameter({"speed", AnimatorControllerParameterType::Float, 1.0f});
    c->AddParameter({"motion_time", AnimatorControllerParameterType::Float, 0.0f});
    c->AddState("idle", idle);
    c->AddState("attack_0", attack).speedParameter = "speed";
    c->AddState("walk", walk);
    c->AddState("ability_0", ability).motionTimeParameter = "motion_time";
    c->AddState("death_0", death).exitOnEnd = false;
    c->AddTransition({}, "attack_0", "attack_0");
    c->AddTransition({}, "ability_0", "ability_0");
    c->AddTransition({}, "death_0", "death_0").canTransitionToSelf = false;
    c->AddTransition({"idle"}, "victory_0", "walk");
    c->AddTransition({"attack_0", "walk", "ability_0"}, "reset", "idle");
    return c;
}

class AnimatorTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadTestScene();
        auto& go = GameObject::Create("hero");
        animator = &go.AddComponent<Animator>();
        log = &go.AddComponent<EventLog>();
        animator->SetRuntimeAnimatorController(HeroController());
    }
    bool InState(const char* name) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(name); }

    Animator* animator = nullptr;
    EventLog* log = nullptr;
};

TEST_F(AnimatorTest, TriggerPlaysAttackFiresItsEventOnceAndReturnsToIdle) {
    ASSERT_TRUE(InState("idle"));
    animator->SetTrigger("attack_0");
    StepFrames(1);
    EXPECT_TRUE(InState("attack_0"));
    EXPECT_TRUE(InState("Base Layer.attack_0"));
    EXPECT_TRUE(log->events.empty());

    // The event sits at 0.25 s of the 0.5 s clip.
    StepSeconds(0.2);
    EXPECT_EQ(log->Count("OnAttack"), 0);
    StepSeconds(0.1);
    EXPECT_EQ(log->Count("OnAttack"), 1);
    StepSeconds(0.25);
    EXPECT_TRUE(InState("idle"));
    StepSeconds(1.0);
    EXPECT_EQ(log->Count("OnAttack"), 1) << "the trigger was used up by the first transition";
}

TEST_F(AnimatorTest, LoopingEventFiresOncePerLoopWhateverTheStep) {
    // walk: 0.4 s loop, event at its middle. Over 4 s of animation that is 10 crossings, whether
    // the animator moves 1/60 s, a whole loop or two and a half loops per frame.
    struct Case {
        float speed;
        int frames;
    };
    for (Case c : {Case{1.0f, 240}, Case{24.0f, 10}, Case{60.0f, 4}}) {
        SCOPED_TRACE(c.speed);
        animator->Rebind();
        log->events.clear();
        animator->speed = c.speed;
        animator->SetTrigger("victory_0");
        StepFrames(c.frames);
        EXPECT_TRUE(InState("walk"));
        EXPECT_EQ(log->Count("OnStep"), 10);
    }
}

TEST_F(AnimatorTest, BigStepPastTheEndFiresTheEventAndStillExits) {
    animator->speed = 100.0f; // 1.67 s of animation in the first frame: past the 0.5 s attack
    animator->SetTrigger("attack_0");
    StepFrames(1);
    EXPECT_EQ(log->Count("OnAttack"), 1);
    EXPECT_TRUE(InState("idle"));
    // The rest of the frame's time went on in idle.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 100.0f / 60.0f - 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, SpeedParameterAndUpdateModeSetTheRate) {
    animator->SetFloat("speed", 2.0f);
    animator->SetTrigger("attack_0");
    StepSeconds(0.3);
    EXPECT_TRUE(InState("idle")) << "a 0.5 s clip at speed 2 is over after 0.25 s";

    // Paused game: a Normal animator stands still, an UnscaledTime one goes on.
    Time::SetTimeScale(0.0f);
    animator->SetTrigger("victory_0");
    StepFrames(12);
    EXPECT_TRUE(InState("walk"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    StepFrames(12);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f / 0.4f, 1e-4f);
}

TEST_F(AnimatorTest, OverrideControllerPlaysItsOwnClipLengthAndEvents) {
    auto base = animator->runtimeAnimatorController();
    auto knight = std::make_shared<AnimatorOverrideController>(base, "Knight");
    knight->overrides["attack"] =
        std::make_shared<AnimationClip>("knight_attack", 2.0f, false, std::vector<AnimationEvent>{{0.75f, "OnAttack"}});
    auto& other = GameObject::Create("knight");
    auto& knightAnimator = other.AddComponent<Animator>();
    auto& knightLog = other.AddComponent<EventLog>();
    knightAnimator.SetRuntimeAnimatorController(knight);

    animator->SetTrigger("attack_0");
    knightAnimator.SetTrigger("attack_0");
    StepSeconds(1.0);
    EXPECT_TRUE(InState("idle"));
    EXPECT_EQ(log->Count("OnAttack"), 1);
    auto info = knightAnimator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("attack_0"));
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    EXPECT_EQ(knightAnimator.GetCurrentAnimatorClipInfo(0).at(0).clip->name, "knight_attack");
    EXPECT_EQ(knightLog.Count("OnAttack"), 0) << "the override's event is at 1.5 s";
    StepSeconds(0.6);
    EXPECT_EQ(knightLog.Count("OnAttack"), 1);
    StepSeconds(0.5);
    EXPECT_TRUE(knightAnimator.GetCurrentAnimatorStateInfo(0).IsName("idle"));

    // Clips not overridden come from the base; the base itself is untouched.
    EXPECT_EQ(knight->ClipOf(base->states()[0])->name, "idle");
    EXPECT_EQ(base->ClipOf(base->states()[1])->name, "attack");
    EXPECT_EQ(knight->animationClips().size(), base->animationClips().size());
}

TEST_F(AnimatorTest, MotionTimeParameterDrivesTheStateInsteadOfTheClock) {
    animator->SetTrigger("ability_0");
    animator->SetFloat("motion_time", 0.3f);
    StepSeconds(2.0); // longer than the clip: the clock must not move it or end it
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("ability_0"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.3f);
    EXPECT_EQ(log->Count("OnAbility"), 0);

    animator->SetFloat("motion_time", 0.6f);
    StepFrames(5);
    EXPECT_EQ(log->Count("OnAbility"), 1);
    animator->SetFloat("motion_time", 0.2f); // going back crosses nothing
    StepFrames(1);
    animator->SetFloat("motion_time", 0.4f);
    StepFrames(1);
    EXPECT_EQ(log->Count("OnAbility"), 1);
}

TEST_F(AnimatorTest, RebindGoesBackToDefaultsAndEventsFireOnlyWhenCrossedAgain) {
    animator->SetFloat("speed", 0.5f);
    animator->SetTrigger("attack_0");
    StepSeconds(0.6); // past the event (0.5 s at half speed), not yet at the end
    ASSERT_EQ(log->Count("OnAttack"), 1);
    ASSERT_TRUE(InState("attack_0"));
    animator->SetTrigger("reset"); // pending when rebinding: must be forgotten

    animator->Rebind();
    EXPECT_TRUE(InState("idle"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1.0f);
    StepSeconds(1.0);
    EXPECT_EQ(log->Count("OnAttack"), 1);

    animator->SetTrigger("attack_0");
    StepSeconds(0.3);
    EXPECT_EQ(log->Count("OnAttack"), 2);
    EXPECT_TRUE(InState("attack_0")) << "the stale reset trigger must not cut the attack short";
}

TEST_F(AnimatorTest, DeathHoldsItsLastFrameAndIgnoresTransitionsBackIntoIt) {
    animator->SetTrigger("death_0");
    StepSeconds(1.5);
    EXPECT_TRUE(InState("death_0"));
    EXPECT_EQ(log->Count("OnDeathEnd"), 1);
    animator->SetTrigger("death_0");
    StepSeconds(1.0);
    EXPECT_EQ(log->Count("OnDeathEnd"), 1) << "no transition to self: the death clip does not restart";
    animator->SetTrigger("reset"); // no transition from death
    StepFrames(2);
    EXPECT_TRUE(InState("death_0"));
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndEventsAtTheStartFire) {
    animator->Play("attack_0", 0, 0.5f);
    EXPECT_TRUE(InState("attack_0"));
    StepFrames(1);
    EXPECT_EQ(log->Count("OnAttack"), 1) << "an event at the entry time fires";

    animator->Play("no_such_state");
    EXPECT_TRUE(logs->Contains("state 'no_such_state' could not be found"));
    animator->Play("idle", 3);
    EXPECT_TRUE(logs->Contains("layer 3 does not exist"));
    EXPECT_FALSE(InState("idle"));
}

TEST_F(AnimatorTest, ReceiverThatThrowsDoesNotStopTheOthers) {
    struct Thrower : Component, IAnimationEventReceiver {
        void OnAnimationEvent(const std::string&) override { throw std::runtime_error("boom"); }
    };
    auto& go = animator->gameObject();
    go.AddComponent<Thrower>();
    auto& second = go.AddComponent<EventLog>();
    animator->Play("attack_0", 0, 0.45f);
    StepFrames(4);
    EXPECT_EQ(log->Count("OnAttack"), 1);
    EXPECT_EQ(second.Count("OnAttack"), 1);
    EXPECT_TRUE(logs->Contains("Exception in Thrower.OnAnimationEvent on 'hero': boom"));
}

TEST_F(AnimatorTest, ReceiverThatMovesTheAnimatorEndsTheOldStepsEvents) {
    // Two events in one step; the first one sends the animator elsewhere.
    auto c = std::make_shared<RuntimeAnimatorController>("Chain");
    c->AddState("idle", std::make_shared<AnimationClip>("idle", 1.0f, true));
    c->AddState("combo", std::make_shared<AnimationClip>("combo", 1.0f, false,
                                                         std::vector<AnimationEvent>{{0.1f, "First"}, {0.2f, "Second"}}));
    struct Interrupter : Component, IAnimationEventReceiver {
        Animator* animator = nullptr;
        void OnAnimationEvent(const std::string& name) override {
            if (name == "First") animator->Play("idle");
        }
    };
    animator->SetRuntimeAnimatorController(c);
    animator->gameObject().AddComponent<Interrupter>().animator = animator;
    animator->Play("combo");
    animator->speed = 30.0f; // 0.5 s in one frame: both events are crossed
    StepFrames(1);
    EXPECT_EQ(log->events, std::vector<std::string>{"First"});
    EXPECT_TRUE(InState("idle"));
}

TEST_F(AnimatorTest, UnknownParametersWarnOncePerName) {
    animator->SetFloat("spede", 2.0f);
    animator->SetFloat("spede", 3.0f);
    animator->SetTrigger("speed"); // a Float, not a trigger
    EXPECT_EQ(logs->Count("parameter 'spede' does not exist"), 1);
    EXPECT_EQ(logs->Count("parameter 'speed' is not a Trigger"), 1);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1.0f);
}

TEST_F(AnimatorTest, AnimatorWithoutControllerOrDisabledStandsStill) {
    animator->SetTrigger("victory_0");
    animator->SetEnabled(false);
    StepFrames(10);
    EXPECT_TRUE(InState("idle"));
    animator->SetEnabled(true);
    StepFrames(1);
    EXPECT_TRUE(InState("walk"));

    animator->SetRuntimeAnimatorController(nullptr);
    StepFrames(2);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_FALSE(info.IsName(""));
    EXPECT_FLOAT_EQ(info.length, 0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorClipInfo(0).empty());
}

} // namespace
