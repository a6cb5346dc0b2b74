// The simple entity animator: each Play fires its own trigger (death always its first), the
// motion-time routine drives "motion_time" over its duration and may reset at the end, and the
// clip look-up finds the spawn clips. Without an animator nothing happens and nothing hangs.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/Core.h"
#include "game/battle/EntityAnimator.h"
#include "tests/support/EngineFixture.h"

namespace {

using Quellor::Game::EntityAnimator;

class EntityAnimatorTests : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        controller = std::make_shared<Engine::RuntimeAnimatorController>("Entity");
        controller->AddState("idle", std::make_shared<Engine::AnimationClip>("idle", 1.0f, true));
        for (const char* state : {"spawn_0", "attack_1", "take_damage_0", "jump_2", "move_0", "death_0"}) {
            auto& s = controller->AddState(state, std::make_shared<Engine::AnimationClip>(state, 10.0f));
            s.motionTimeParameter = "motion_time";
            controller->AddTransition({}, state, state);
        }
        controller->AddTransition({}, "reset", "idle");
        controller->AddParameter({"motion_time", Engine::AnimatorControllerParameterType::Float});
        LoadTestScene();
    }

    EntityAnimator& Entity(bool withAnimator = true) {
        auto& go = Engine::GameObject::Create("entity");
        auto& entity = go.AddComponent<EntityAnimator>();
        if (withAnimator) {
            auto& animator = go.AddComponent<Engine::Animator>();
            animator.SetRuntimeAnimatorController(controller);
            entity.animator = &animator;
        }
        return entity;
    }

    std::string State(const EntityAnimator& e) {
        StepFrames(1);
        // Each state plays the clip of its own name.
        const auto clips = e.Animator()->GetCurrentAnimatorClipInfo(0);
        return clips.empty() || !clips[0].clip ? "" : clips[0].clip->name;
    }

    std::shared_ptr<Engine::RuntimeAnimatorController> controller;
};

TEST_F(EntityAnimatorTests, EachPlayFiresItsTriggerAndDeathAlwaysItsFirst) {
    EntityAnimator& e = Entity();
    e.PlaySpawnAnimation(0);
    EXPECT_EQ(State(e), "spawn_0");
    e.PlayAttackAnimation(1);
    EXPECT_EQ(State(e), "attack_1");
    e.PlayTakeDamageAnimation(0);
    EXPECT_EQ(State(e), "take_damage_0");
    e.PlayJumpAnimation(2);
    EXPECT_EQ(State(e), "jump_2");
    e.PlayMoveAnimation(0);
    EXPECT_EQ(State(e), "move_0");
    e.playDeathAnimation(3);
    EXPECT_EQ(State(e), "death_0");
    e.ResetAnimator();
    EXPECT_EQ(State(e), "idle");

    EXPECT_TRUE(e.HasSpawnAnimation(0));
    EXPECT_FALSE(e.HasSpawnAnimation(1));
}

TEST_F(EntityAnimatorTests, MotionTimeRunsOverItsDurationThenResets) {
    EntityAnimator& e = Entity();
    e.PlayJumpAnimation(2);
    e.AnimateMotionTime(0.5f, true);
    StepFrames(15); // a quarter second: about half way
    EXPECT_NEAR(e.Animator()->GetFloat("motion_time"), 0.5f, 0.05f);
    EXPECT_EQ(State(e), "jump_2");
    StepFrames(20);
    EXPECT_EQ(State(e), "idle");
    const float last = e.Animator()->GetFloat("motion_time");
    EXPECT_LE(last, 1.0f);
    EXPECT_GT(last, 0.95f);

    // Without reset the state stays where the Play put it.
    e.PlayJumpAnimation(2);
    e.AnimateMotionTime(0.2f, false);
    StepFrames(30);
    EXPECT_EQ(State(e), "jump_2");
}

TEST_F(EntityAnimatorTests, WithoutAnAnimatorEverythingIsANoOp) {
    EntityAnimator& e = Entity(false);
    e.PlaySpawnAnimation(0);
    e.playDeathAnimation(0);
    e.SetMotionTime(0.5f);
    e.AnimateMotionTime(0.1f, true);
    StepFrames(20);
    EXPECT_FALSE(e.HasSpawnAnimation(0));
    // An entity destroyed mid-routine takes its routine with it.
    EntityAnimator& other = Entity();
    other.AnimateMotionTime(1.0f, true);
    Engine::Destroy(&other.gameObject());
    StepFrames(70);
}

} // namespace
