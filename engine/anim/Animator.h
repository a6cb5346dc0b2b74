#pragma once
// Plays a RuntimeAnimatorController on a game object: one layer, a current state advancing in
// normalised time, parameters and triggers, and clip events delivered to the object's components.
// It advances in its own Update (stage 3 of the frame), so a disabled animator stands still and
// its events reach receivers in the same stage as the game's logic.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/Component.h"

namespace Engine {

// Implemented by components that want the animation events of their object's animator
// (the stand-in for the engine calling a method such as "OnAttack" by name).
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& functionName) = 0;
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };
// Kept for the game's settings; the animator always animates.
enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };

struct AnimatorStateInfo {
    std::string name;
    // Loops so far plus the fraction of the current one; past 1 in a non-looping state that holds.
    float normalizedTime = 0.0f;
    // The clip's length in seconds at speed 1 (0 without a clip).
    float length = 0.0f;
    bool loop = false;
    // The state's speed times its speed parameter (the animator's own speed not included).
    float speed = 1.0f;
    // "attack_0" or "Base Layer.attack_0".
    bool IsName(std::string_view stateName) const;
};

struct AnimatorClipInfo {
    std::shared_ptr<AnimationClip> clip;
    float weight = 1.0f;
};

class Animator : public Component {
public:
    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return controller; }
    // Assigning another controller rebinds: its default state from time 0, parameters at defaults.
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> value);

    // Parameters. A name the controller does not declare, or of another type, is ignored with one
    // warning per name. A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;

    // Multiplies every state's speed. Negative or non-finite speeds do not advance.
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;

    // Back to the default state at time 0, parameters to their defaults, triggers cleared.
    void Rebind();
    // Jumps to a state at once; an event at exactly `normalizedTime` fires on the next advance.
    // Only layer 0 exists (-1 means it too). An unknown state is ignored with a warning.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0.0f);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layerIndex) const;

    void Update() override;

private:
    struct Parameter {
        std::string name;
        AnimatorControllerParameterType type;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
    };

    const RuntimeAnimatorController* Layout() const { return controller ? controller->Layout() : nullptr; }
    const AnimatorState* CurrentState() const;
    // Null when absent or of another type; `warn` logs that once per name.
    Parameter* FindParameter(const std::string& name, AnimatorControllerParameterType type, bool warn);
    const Parameter* FindParameter(const std::string& name, AnimatorControllerParameterType type, bool warn) const;
    void Deliver(const std::string& functionName);
    void ResetParameters();
    void Enter(int stateIndex, double normalizedTime);
    void ApplyTriggers();
    // Advances by `seconds` of animator time, following exits to the next state.
    void Advance(double seconds);
    // Fires the clip's events in (from, to] (also at `from` right after entering); false when a
    // receiver changed the state or destroyed the animator.
    bool FireEvents(const AnimationClip& clip, double from, double to, bool includeFrom);

    std::shared_ptr<RuntimeAnimatorController> controller;
    std::vector<Parameter> parameterValues;
    // False only when no trigger is set: SetTrigger raises it, a scan finding none lowers it.
    bool mayHaveSetTrigger = false;
    mutable std::set<std::string, std::less<>> warned;
    int currentState = -1;
    double normalizedTime = 0.0;
    bool justEntered = false;
    // Bumped by every change of state, so event delivery can tell a receiver moved the animator.
    std::uint64_t generation = 0;
};

} // namespace Engine
