#pragma once
// A named state machine an Animator plays: states with a clip each, transitions taken on triggers
// (from any state or from named states), parameters with defaults and a default state.
// Built in code or by LoadAnimatorControllers; shared by every animator that plays it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace Engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorState {
    std::string name;
    // May be null: the state then holds at time 0 and never ends.
    std::shared_ptr<AnimationClip> clip;
    float speed = 1.0f;
    // A Float parameter multiplying `speed`; empty for none.
    std::string speedParameter;
    // A Float parameter that sets the normalised time instead of the clock; empty for none.
    std::string motionTimeParameter;
    // When a non-looping clip ends, go to `exitState` (the default state when empty);
    // false holds the last frame (death).
    bool exitOnEnd = true;
    std::string exitState;
};

struct AnimatorTransition {
    // Empty: from any state.
    std::vector<std::string> fromStates;
    std::string trigger;
    std::string toState;
    // False keeps an any-state transition from restarting the state it leads to.
    bool canTransitionToSelf = true;
};

class RuntimeAnimatorController {
public:
    explicit RuntimeAnimatorController(std::string controllerName = {});
    virtual ~RuntimeAnimatorController() = default;
    RuntimeAnimatorController(const RuntimeAnimatorController&) = delete;
    RuntimeAnimatorController& operator=(const RuntimeAnimatorController&) = delete;

    std::string name;

    // Building. The first state added is the default until SetDefaultState names another.
    // A state of an existing name is replaced.
    AnimatorState& AddState(const std::string& stateName, std::shared_ptr<AnimationClip> clip);
    // Declares the transition's trigger parameter if it is not declared yet.
    AnimatorTransition& AddTransition(std::vector<std::string> fromStates, const std::string& trigger,
                                      const std::string& toState);
    // A parameter of an existing name is replaced.
    void AddParameter(AnimatorControllerParameter parameter);
    void SetDefaultState(const std::string& stateName) { defaultStateName = stateName; }

    const std::vector<AnimatorState>& states() const { return stateList; }
    const std::vector<AnimatorTransition>& transitions() const { return transitionList; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameterList; }
    // Index of the default state; -1 when there are no states.
    int DefaultStateIndex() const;
    // -1 when absent. Also accepts the layer-qualified form "Base Layer.name".
    int FindState(std::string_view stateName) const;
    const AnimatorControllerParameter* FindParameter(std::string_view parameterName) const;

    // The controller whose states, transitions and parameters an animator runs: itself, or for an
    // override controller the base's (null when it has none).
    virtual const RuntimeAnimatorController* Layout() const { return this; }
    // The clip `state` (a state of Layout()) plays; override controllers replace it by name.
    virtual std::shared_ptr<AnimationClip> ClipOf(const AnimatorState& state) const { return state.clip; }
    // Every distinct clip the states play, after overrides, in state order.
    std::vector<std::shared_ptr<AnimationClip>> animationClips() const;

private:
    std::vector<AnimatorState> stateList;
    std::vector<AnimatorTransition> transitionList;
    std::vector<AnimatorControllerParameter> parameterList;
    std::string defaultStateName;
};

} // namespace Engine
