/*
 * Checks the character animation data and the controller that plays it, from the JSON assets up to
 * the hit event. The main fixture loads the shipped controllers into a registry, and its tests
 * build a model that picks one by name. Playing an animation sets a state and drives the
 * animator's "motion_time" from 0 towards 1 over a set duration, and the clip's event goes through
 * the handler, which compares that value before raising the hit. The last test fills the registry
 * from folders itself, so it starts from a fixture without the preloaded file.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/anim/AnimatorControllerRegistry.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/Core.h"
#include "game/battle/CharacterAnimationController.h"
#include "game/battle/CharacterAnimations.h"
#include "game/battle/CharacterAnimationEventHandler.h"
#include "tests/support/EngineFixture.h"

namespace {

using Quellor::Game::AnimationState;
using Quellor::Game::CharacterAnimationController;
using Quellor::Game::CharacterAnimationEventHandler;

// A file that cannot be opened yields an empty string and no error here, so the failure shows up
// in whatever parses the text.
std::string ReadAsset(const std::string& relative) {
    std::ifstream in(TestSupport::SourceDir() / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class CharacterAnimationTests : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto result = Engine::LoadAnimatorControllersText(ReadAsset("assets/animation/characters.json"), "characters.json");
        // A fatal failure in the set-up makes the test framework skip the test body, so no test
        // runs against an empty registry.
        ASSERT_TRUE(result.ok) << result.error;
        LoadTestScene();
    }

    // A model as a character carries it: animator, hit-event handler and controller on one object.
    CharacterAnimationController& Model(const std::string& controllerName, bool withAnimator = true) {
        // Without an animator the controller name is not used and the controller's pointer stays
        // null, which is the case the no-animator test needs.
        auto& go = Engine::GameObject::Create("model");
        Engine::Animator* animator = nullptr;
        if (withAnimator) {
            animator = &go.AddComponent<Engine::Animator>();
            animator->SetRuntimeAnimatorController(Engine::AnimatorControllerRegistry::Find(controllerName));
        }
        go.AddComponent<CharacterAnimationEventHandler>();
        auto& controller = go.AddComponent<CharacterAnimationController>();
        controller.animator = animator;
        return controller;
    }

    // Reads the value back from the animator itself, so it must not be called on a model built
    // without one.
    float MotionTime(const CharacterAnimationController& c) { return c.Animator()->GetFloat("motion_time"); }
};

// Ties three sets of assets together: the meshes named by the character files, the controllers
// registered under those names, and the clips inside them.
TEST_F(CharacterAnimationTests, EveryModelHasItsClipsWithOneHitMoment) {
    std::set<std::string> models;
    for (const auto& name : Engine::AnimatorControllerRegistry::Names()) models.insert(name);
    // Every character asset's model has its own controller.
    int characters = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TestSupport::SourceDir() / "assets/characters")) {
        const std::string text = ReadAsset("assets/characters/" + entry.path().filename().string());
        // A plain text search, not a JSON parse: it depends on exactly one space after the colon.
        // The pattern is 15 characters long, so adding 15 lands on the first letter of the mesh
        // name, which runs to the next quote. Files without the key are passed over.
        const auto key = text.find("\"meshPrefab\": \"");
        if (key == std::string::npos) continue;
        const auto start = key + 15;
        const std::string model = text.substr(start, text.find('"', start) - start);
        EXPECT_TRUE(models.contains(model)) << model;
        ++characters;
    }
    // Keeps the loop from passing emptily when the folder holds no usable files.
    EXPECT_GT(characters, 10);

    for (const auto& name : models) {
        // This is the base controller, whose clips carry the base names, so the check for a
        // replaced clip would fail on it.
        if (name == "Character") continue;
        auto& c = Model(name);
        for (const char* clipName : {"attack_a", "attack_b", "ability"}) {
            ASSERT_TRUE(c.HasAnimationClip(clipName)) << name << " " << clipName;
            // The look-up takes the controller twice, the second time as an override controller.
            // The cast gives null for a plain one, which selects the plain search.
            auto clip = c.GetAnimationClip(c.Animator()->runtimeAnimatorController().get(),
                                           dynamic_cast<const Engine::AnimatorOverrideController*>(
                                               c.Animator()->runtimeAnimatorController().get()),
                                           clipName);
            ASSERT_NE(clip, nullptr);
            EXPECT_NE(clip->name, clipName) << name << ": the model's own clip replaces the base one";
            ASSERT_EQ(clip->events.size(), 1u) << clip->name;
            EXPECT_EQ(clip->events[0].functionName, "OnAttack");
            // At or below 0.1 the handler ignores the event, so the hit moment must lie above it.
            EXPECT_GT(clip->events[0].normalizedTime, 0.1f);
            EXPECT_LT(clip->events[0].normalizedTime, 1.0f);
        }
        EXPECT_FALSE(c.HasAnimationClip("no_such_clip"));
    }
}

TEST_F(CharacterAnimationTests, ClipLookUpOnPlainAndOverrideControllers) {
    auto& c = Model("Character");
    auto* plain = c.Animator()->runtimeAnimatorController().get();
    EXPECT_EQ(c.GetAnimationClip(plain, nullptr, "death")->name, "death");
    EXPECT_EQ(c.GetAnimationClip(plain, nullptr, "attack_0"), nullptr); // a state name, not a clip

    // A pair whose replacing clip is empty yields none, not the base clip.
    auto base = Engine::AnimatorControllerRegistry::Find("Character");
    Engine::AnimatorOverrideController partial(base, "partial");
    partial.overrides["attack_a"] = nullptr;
    partial.overrides["ability"] = std::make_shared<Engine::AnimationClip>("special", 2.0f);
    EXPECT_EQ(c.GetAnimationClip(&partial, &partial, "attack_a"), nullptr);
    // The base has a "death" clip, but this override lists no pair for it, and the look-up does
    // not fall back to the base.
    EXPECT_EQ(c.GetAnimationClip(&partial, &partial, "death"), nullptr);
    // The pair is found by the base clip's name, while the clip returned carries the name of the
    // replacement.
    EXPECT_EQ(c.GetAnimationClip(&partial, &partial, "ability")->name, "special");
}

TEST_F(CharacterAnimationTests, AttackDrivesMotionTimeOverItsDurationAndRestarts) {
    auto& c = Model("archer_mesh");
    StepFrames(1);
    // Attack speed 2: the combat controller sets both attack durations to 0.5 s.
    c.AnimDurations().attack1AnimationDuration = 0.5f;
    c.AnimDurations().attack2AnimationDuration = 0.5f;
    c.PlayAttackAnimation(true, 0);
    EXPECT_EQ(c.AnimationState(), AnimationState::attacking);
    EXPECT_FLOAT_EQ(MotionTime(c), 0.0f);

    float last = 0.0f;
    int frames = 0;
    // The limit of 100 frames turns a timer that never stops into a failed count instead of an
    // endless loop.
    while (c.IsMotionTimeRunning() && frames < 100) {
        StepFrames(1);
        ++frames;
        EXPECT_GE(MotionTime(c), last);
        last = MotionTime(c);
    }
    EXPECT_EQ(frames, 30); // 0.5 s at 60 frames a second
    EXPECT_LE(last, 1.0f);
    // One frame is 1/30 of the swing, about 0.033, so a last value written one frame before the
    // end, 29/30 or about 0.967, still passes.
    EXPECT_GT(last, 0.95f);
    EXPECT_EQ(c.AnimationState(), AnimationState::attacking); // only a reset returns to idle

    c.PlayAttackAnimation(false, 1);
    // 0.3 s of a 0.5 s swing is 0.6, which is above the 0.5 checked below and leaves the swing
    // unfinished.
    StepSeconds(0.3);
    const float midway = MotionTime(c);
    // Starts while the earlier swing still has 0.2 s to go. If that run were not replaced, it
    // would end during the next 0.3 s and stop the motion time early.
    c.PlayAttackAnimation(false, 0);
    EXPECT_FLOAT_EQ(MotionTime(c), 0.0f);
    EXPECT_GT(midway, 0.5f);
    StepSeconds(0.3);
    EXPECT_TRUE(c.IsMotionTimeRunning()); // the second attack runs its full 0.5 s
    // The new swing stands at about 0.6. A value carried over from the old one would have passed
    // 0.7.
    EXPECT_LT(MotionTime(c), 0.7f);

    c.ResetAnimator();
    EXPECT_FALSE(c.IsMotionTimeRunning());
    EXPECT_EQ(c.AnimationState(), AnimationState::idle);
    // A reset stops the drive but is not required to put the value back to zero, so the test only
    // asks that it no longer moves.
    const float frozen = MotionTime(c);
    StepFrames(5);
    EXPECT_FLOAT_EQ(MotionTime(c), frozen);
    EXPECT_TRUE(c.Animator()->GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

TEST_F(CharacterAnimationTests, HitEventIsRaisedOnlyPastTheStartOfTheSwing) {
    auto& c = Model("barbarian_mesh");
    StepFrames(1);
    int hits = 0;
    auto subscription = c.AnimationEventHandler()->OnAttackTriggered.Subscribe([&] { ++hits; });

    // 0.05 lies under the handler's threshold of 0.1, so the event that follows is dropped.
    c.SetMotionTime(0.05f);
    c.AnimationEventHandler()->OnAttack("attack");
    EXPECT_EQ(hits, 0);
    c.SetMotionTime(0.5f);
    c.AnimationEventHandler()->OnAttack("attack");
    // A repeated call raises a second hit: the handler filters by motion time and does not remove
    // duplicates.
    c.AnimationEventHandler()->OnAttack("attack");
    EXPECT_EQ(hits, 2);

    // Through the animator: each attack's clip sends its hit once.
    hits = 0;
    // Three swings must give exactly three hits, so an event sent twice in a swing, or one dropped
    // by the threshold, breaks the count.
    for (int k = 0; k < 3; ++k) {
        c.PlayAttackAnimation(true, 0);
        StepSeconds(0.8);
    }
    EXPECT_EQ(hits, 3);
}

TEST_F(CharacterAnimationTests, WithoutAnAnimatorNothingHangs) {
    auto& c = Model("", false);
    StepFrames(1);
    EXPECT_TRUE(logs->Contains("Animator component not found on CharacterAnimationEventHandler."));
    c.PlayDeathAnimation(0);
    EXPECT_EQ(c.AnimationState(), AnimationState::dead);
    // The state still changes without an animator, but no motion time may be left running, or code
    // waiting for its end would never go on.
    EXPECT_FALSE(c.IsMotionTimeRunning());
    EXPECT_FLOAT_EQ(c.AnimationEventHandler()->GetMotionTime(), 0.0f);
    c.PlayVictoryAnimation(0);
    c.SetSpeed(1.0f);
    EXPECT_EQ(c.AnimationState(), AnimationState::victory);

    // A zero duration from the editor ends after one frame.
    auto& d = Model("wolf_mesh");
    d.AnimDurations().deathAnimationDuration = 0.0f;
    d.PlayDeathAnimation(0);
    StepFrames(2);
    EXPECT_FALSE(d.IsMotionTimeRunning());
}

} // namespace

namespace {

// Kept apart from the fixture above because these checks need a registry that the set-up has not
// already filled.
class CharacterAnimationsLoadTests : public TestSupport::EngineFixture {};

TEST_F(CharacterAnimationsLoadTests, ABrokenFileIsSkippedAndTheOthersRegister) {
    TestSupport::TempDir dir;
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before the folder is loaded.
    std::ofstream(dir.Path() / "a_good.json") << ReadAsset("assets/animation/characters.json");
    std::ofstream(dir.Path() / "b_broken.json") << R"({"clips": [{"name": "x", "length": "long"}]})";
    std::ofstream(dir.Path() / "notes.txt") << "not an animation file";
    // The result counts the files that failed: the broken one gives 1, while the good file and the
    // text file add nothing.
    EXPECT_EQ(Quellor::Game::CharacterAnimations::LoadAll(dir.Path().string()), 1);
    EXPECT_NE(Engine::AnimatorControllerRegistry::Find("archer_mesh"), nullptr);
    EXPECT_TRUE(logs->Contains("b_broken.json"));

    // Emptied first, so the controller found below can only come from the second load.
    Engine::AnimatorControllerRegistry::Clear();
    EXPECT_EQ(Quellor::Game::CharacterAnimations::LoadAll(), 0); // the game's own folder
    EXPECT_NE(Engine::AnimatorControllerRegistry::Find("thunder_monk_mesh"), nullptr);
}

} // namespace
