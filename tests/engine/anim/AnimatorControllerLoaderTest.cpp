#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/anim/AnimatorControllerRegistry.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

constexpr const char* HeroDocument = R"({
  "clips": [
    {"name": "idle", "length": 1.0, "loop": true},
    {"name": "attack", "length": 0.5, "events": [{"normalizedTime": 0.5, "functionName": "OnAttack"}]},
    {"name": "knight_attack", "length": 2.0, "events": [{"normalizedTime": 0.25, "functionName": "OnAttack"}]},
    {"name": "death", "length": 1.0}
  ],
  "controllers": [
    {"name": "Hero", "defaultState": "idle",
     "parameters": [{"name": "speed", "type": "Float", "default": 1.5}, {"name": "wins", "type": "Int", "default": 2}],
     "states": [
       {"name": "attack_0", "clip": "attack", "speedParameter": "speed", "exitState": "idle"},
       {"name": "idle", "clip": "idle"},
       {"name": "death_0", "clip": "death", "exitOnEnd": false}
     ],
     "transitions": [
       {"from": "idle", "trigger": "attack_0", "to": "attack_0"},
       {"trigger": "death_0", "to": "death_0", "canTransitionToSelf": false}
     ]}
  ],
  "overrides": [{"name": "Knight", "base": "Hero", "clips": {"attack": "knight_attack"}}]
})";

class AnimatorControllerLoaderTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadTestScene();
    }
};

TEST_F(AnimatorControllerLoaderTest, DocumentBuildsAndRegistersControllersAndOverrides) {
    auto result = LoadAnimatorControllersText(HeroDocument, "heroes.json");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(AnimatorControllerRegistry::Names(), (std::vector<std::string>{"Hero", "Knight"}));

    auto hero = AnimatorControllerRegistry::Find("Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->states()[static_cast<std::size_t>(hero->DefaultStateIndex())].name, "idle");
    ASSERT_NE(hero->FindParameter("attack_0"), nullptr);
    EXPECT_EQ(hero->FindParameter("attack_0")->type, AnimatorControllerParameterType::Trigger);

    // The knight model's animator: parameters at their defaults, its own attack clip.
    auto& go = GameObject::Create("knight");
    auto& animator = go.AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(AnimatorControllerRegistry::Find("Knight"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("idle"));
    EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 1.5f);
    EXPECT_EQ(animator.GetInteger("wins"), 2);
    animator.SetTrigger("attack_0");
    StepFrames(1);
    auto info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("attack_0"));
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    EXPECT_FLOAT_EQ(info.speed, 1.5f);
    StepSeconds(2.0 / 1.5);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("idle")) << "exits to its exit state";
}

TEST_F(AnimatorControllerLoaderTest, OverrideMayNameAControllerLoadedBefore) {
    ASSERT_TRUE(LoadAnimatorControllersText(HeroDocument, "heroes.json").ok);
    auto result = LoadAnimatorControllersText(R"({
      "clips": [{"name": "mage_attack", "length": 1.25}],
      "overrides": [{"name": "Mage", "base": "Hero", "clips": {"attack": "mage_attack"}}]
    })", "mages.json");
    ASSERT_TRUE(result.ok) << result.error;
    auto mage = std::dynamic_pointer_cast<AnimatorOverrideController>(AnimatorControllerRegistry::Find("Mage"));
    ASSERT_NE(mage, nullptr);
    EXPECT_EQ(mage->runtimeAnimatorController, AnimatorControllerRegistry::Find("Hero"));
    EXPECT_FLOAT_EQ(mage->overrides.at("attack")->length, 1.25f);
}

TEST_F(AnimatorControllerLoaderTest, BadValueIsReportedWithItsFieldAndNothingIsRegistered) {
    // A valid controller comes first in each document: it must not be registered either.
    const std::string fresh = R"({"name": "Fresh", "states": [{"name": "idle", "clip": "idle"}]})";
    const std::string clips = R"("clips": [{"name": "idle", "length": 1, "loop": true}])";
    auto withController = [&](const std::string& controller) {
        return "{" + clips + R"(, "controllers": [)" + fresh + ", " + controller + "]}";
    };
    const std::string cases[][2] = {
        {R"({"clips": [{"name": "a", "length": 0}]})", "clips[0].length: must be more than 0 seconds"},
        {R"({"clips": [{"name": "a", "length": "1"}]})", "clips[0].length: expected a number"},
        {R"({"clips": [{"name": "a", "length": 1, "lenght": 1}]})", "clips[0].lenght: is not a known field"},
        {R"({"clips": [{"name": "a", "length": 1, "events": [{"normalizedTime": 1.5, "functionName": "F"}]}]})",
         "clips[0].events[0].normalizedTime: must be between 0 and 1"},
        {R"({"clips": [{"name": "a", "length": 1}, {"name": "a", "length": 2}]})", "clips[1].name: clip 'a' is defined twice"},
        {withController(R"({"name": "Bad", "states": [{"name": "idle", "clip": "atack"}]})"),
         "controllers[1].states[0].clip: unknown clip 'atack'"},
        {withController(R"({"name": "Bad", "states": []})"), "controllers[1].states: a controller needs at least one state"},
        {withController(R"({"name": "Bad", "states": [{"name": "idle", "clip": "idle"}, {"name": "idle", "clip": "idle"}]})"),
         "controllers[1].states[1].name: state 'idle' is defined twice"},
        {withController(R"({"name": "Bad", "states": [{"name": "idle", "clip": "idle", "speedParameter": "speed"}]})"),
         "controllers[1].states[0].speedParameter: no Float parameter 'speed' is declared"},
        {withController(R"({"name": "Bad", "states": [{"name": "idle", "clip": "idle", "exitState": "gone"}]})"),
         "controllers[1].states[0].exitState: unknown state 'gone'"},
        {withController(R"({"name": "Bad", "states": [{"name": "idle", "clip": "idle"}], "transitions": [{"trigger": "t", "to": "run"}]})"),
         "controllers[1].transitions[0].to: unknown state 'run'"},
        {withController(R"({"name": "Bad", "states": [{"name": "idle", "clip": "idle"}], "transitions": [{"from": ["idle", "x"], "trigger": "t", "to": "idle"}]})"),
         "controllers[1].transitions[0].from[1]: unknown state 'x'"},
        {withController(R"({"name": "Bad", "parameters": [{"name": "p", "type": "Double"}], "states": [{"name": "idle", "clip": "idle"}]})"),
         "controllers[1].parameters[0].type: unknown parameter type 'Double'"},
        {withController(R"({"name": "Bad", "parameters": [{"name": "n", "type": "Int", "default": 1.5}], "states": [{"name": "idle", "clip": "idle"}]})"),
         "controllers[1].parameters[0].default: expected an integer"},
        {withController(R"({"name": "Fresh", "states": [{"name": "idle", "clip": "idle"}]})"),
         "controllers[1].name: controller 'Fresh' is defined twice"},
        {"{" + clips + R"(, "controllers": [)" + fresh + R"(], "overrides": [{"name": "O", "base": "Nope", "clips": {}}]})",
         "overrides[0].base: unknown controller 'Nope'"},
        {"{" + clips + R"(, "controllers": [)" + fresh + R"(], "overrides": [{"name": "O", "base": "Fresh", "clips": {"walk": "idle"}}]})",
         "overrides[0].clips.walk: 'Fresh' plays no clip 'walk'"},
        {R"({"clip": []})", "clip: is not a known field"},
        {R"([1, 2])", "expected an object"},
        {R"({"clips": [)", "is not valid JSON"},
    };
    AnimatorControllerRegistry::Register(std::make_shared<RuntimeAnimatorController>("Existing"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c[1]);
        logs->Clear();
        auto result = LoadAnimatorControllersText(c[0], "heroes.json");
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.controllers.empty());
        EXPECT_EQ(result.error.rfind("heroes.json: ", 0), 0u) << result.error;
        EXPECT_NE(result.error.find(c[1]), std::string::npos) << result.error;
        EXPECT_TRUE(logs->Contains(result.error));
        EXPECT_EQ(AnimatorControllerRegistry::Names(), std::vector<std::string>{"Existing"});
    }
}

} // namespace
