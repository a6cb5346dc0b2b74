#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
// Exits followed within one advance; only clips of no length could chain further.
constexpr int MaxExitsPerAdvance = 8;
// Loops whose events fire within one advance; a sane frame never comes near it.
constexpr long long MaxLoopsPerAdvance = 1000;

const char* TypeText(AnimatorControllerParameterType type) {
    switch (type) {
    case AnimatorControllerParameterType::Float: return "Float";
    case AnimatorControllerParameterType::Int: return "Int";
    case AnimatorControllerParameterType::Bool: return "Bool";
    case AnimatorControllerParameterType::Trigger: return "Trigger";
    }
    return "?";
}
} // namespace

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    constexpr std::string_view prefix = "Base Layer.";
    if (stateName.substr(0, prefix.size()) == prefix) stateName.remove_prefix(prefix.size());
    return !name.empty() && stateName == name;
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> value) {
    if (value == controller) return;
    controller = std::move(value);
    warned.clear();
    Rebind();
}

void Animator::Rebind() {
    parameterValues.clear();
    const RuntimeAnimatorController* layout = Layout();
    if (layout != nullptr)
        for (const auto& p : layout->parameters()) {
            Parameter value{p.name, p.type};
            value.floatValue = p.defaultFloat;
            value.intValue = p.defaultInt;
            value.boolValue = p.type == AnimatorControllerParameterType::Bool && p.defaultBool;
            parameterValues.push_back(std::move(value));
        }
    Enter(layout != nullptr ? layout->DefaultStateIndex() : -1, 0.0);
}

const Animator::Parameter* Animator::FindParameter(const std::string& name, AnimatorControllerParameterType type,
                                                   bool warn) const {
    for (const auto& p : parameterValues) {
        if (p.name != name) continue;
        if (p.type == type) return &p;
        if (warn && warned.insert(name).second)
            Log::Warning("Animator on '" + gameObject().name + "': parameter '" + name + "' is not a " + TypeText(type));
        return nullptr;
    }
    if (warn && warned.insert(name).second)
        Log::Warning("Animator on '" + gameObject().name + "': parameter '" + name + "' does not exist");
    return nullptr;
}

Animator::Parameter* Animator::FindParameter(const std::string& name, AnimatorControllerParameterType type, bool warn) {
    return const_cast<Parameter*>(std::as_const(*this).FindParameter(name, type, warn));
}

void Animator::SetTrigger(const std::string& name) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Trigger, true)) {
        p->boolValue = true;
        mayHaveSetTrigger = true;
    }
}
void Animator::ResetTrigger(const std::string& name) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Trigger, true)) p->boolValue = false;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Float, true)) p->floatValue = value;
}
float Animator::GetFloat(const std::string& name) const {
    auto* p = FindParameter(name, AnimatorControllerParameterType::Float, true);
    return p != nullptr ? p->floatValue : 0.0f;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Bool, true)) p->boolValue = value;
}
bool Animator::GetBool(const std::string& name) const {
    auto* p = FindParameter(name, AnimatorControllerParameterType::Bool, true);
    return p != nullptr && p->boolValue;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Int, true)) p->intValue = value;
}
int Animator::GetInteger(const std::string& name) const {
    auto* p = FindParameter(name, AnimatorControllerParameterType::Int, true);
    return p != nullptr ? p->intValue : 0;
}

const AnimatorState* Animator::CurrentState() const {
    const RuntimeAnimatorController* layout = Layout();
    if (layout == nullptr || currentState < 0 || currentState >= static_cast<int>(layout->states().size())) return nullptr;
    return &layout->states()[static_cast<std::size_t>(currentState)];
}

void Animator::Enter(int stateIndex, double time) {
    currentState = stateIndex;
    normalizedTime = time;
    justEntered = true;
    ++generation;
}

void Animator::Play(const std::string& stateName, int layer, float time) {
    if (layer != -1 && layer != 0) {
        Log::Warning("Animator.Play on '" + gameObject().name + "': layer " + std::to_string(layer) + " does not exist");
        return;
    }
    const RuntimeAnimatorController* layout = Layout();
    int index = layout != nullptr ? layout->FindState(stateName) : -1;
    if (index < 0) {
        Log::Warning("Animator.Play on '" + gameObject().name + "': state '" + stateName + "' could not be found");
        return;
    }
    Enter(index, std::isfinite(time) ? std::max(0.0, static_cast<double>(time)) : 0.0);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    AnimatorStateInfo info;
    const AnimatorState* state = layerIndex == 0 ? CurrentState() : nullptr;
    if (state == nullptr) return info;
    info.name = state->name;
    info.normalizedTime = static_cast<float>(normalizedTime);
    if (auto clip = controller->ClipOf(*state)) {
        info.length = clip->length;
        info.loop = clip->loop;
    }
    info.speed = state->speed;
    if (!state->speedParameter.empty())
        if (auto* p = FindParameter(state->speedParameter, AnimatorControllerParameterType::Float, false))
            info.speed *= p->floatValue;
    return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layerIndex) const {
    std::vector<AnimatorClipInfo> out;
    const AnimatorState* state = layerIndex == 0 ? CurrentState() : nullptr;
    if (state == nullptr) return out;
    if (auto clip = controller->ClipOf(*state)) out.push_back({std::move(clip), 1.0f});
    return out;
}

void Animator::Update() {
    const RuntimeAnimatorController* layout = Layout();
    if (layout == nullptr) return;
    // The controller may have gained states after it was assigned.
    if (CurrentState() == nullptr) {
        if (layout->DefaultStateIndex() < 0) return;
        Enter(layout->DefaultStateIndex(), 0.0);
    }
    float dt = updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    double seconds = static_cast<double>(dt) * static_cast<double>(speed);
    if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
    ApplyTriggers();
    Advance(seconds);
}

void Animator::ApplyTriggers() {
    // Only a set trigger moves the animator; most frames have none, so skip the name lookups
    // (and, until SetTrigger runs again, the scan for one).
    if (!mayHaveSetTrigger) return;
    const RuntimeAnimatorController* layout = Layout();
    const AnimatorState* state = CurrentState();
    if (state == nullptr) return;
    if (std::none_of(parameterValues.begin(), parameterValues.end(), [](const Parameter& p) {
            return p.type == AnimatorControllerParameterType::Trigger && p.boolValue;
        })) {
        mayHaveSetTrigger = false;
        return;
    }
    for (const auto& t : layout->transitions()) {
        if (!t.fromStates.empty() && std::find(t.fromStates.begin(), t.fromStates.end(), state->name) == t.fromStates.end())
            continue;
        Parameter* trigger = FindParameter(t.trigger, AnimatorControllerParameterType::Trigger, false);
        if (trigger == nullptr || !trigger->boolValue) continue;
        int to = layout->FindState(t.toState);
        if (to < 0 || (to == currentState && !t.canTransitionToSelf)) continue;
        trigger->boolValue = false;
        Enter(to, 0.0);
        return;
    }
}

void Animator::Advance(double seconds) {
    for (int hop = 0; hop < MaxExitsPerAdvance; ++hop) {
        const AnimatorState* state = CurrentState();
        if (state == nullptr) return;
        // Held by value: an event receiver may swap the override's clip or the state list.
        std::shared_ptr<AnimationClip> clip = controller->ClipOf(*state);
        const bool entered = justEntered;
        justEntered = false;
        const double from = normalizedTime;

        if (!state->motionTimeParameter.empty()) {
            auto* p = FindParameter(state->motionTimeParameter, AnimatorControllerParameterType::Float, false);
            if (p == nullptr || !std::isfinite(p->floatValue)) return;
            normalizedTime = p->floatValue;
            if (clip && normalizedTime >= from) FireEvents(*clip, from, normalizedTime, entered);
            return;
        }
        if (!clip) return;

        double rate = state->speed;
        if (!state->speedParameter.empty())
            if (auto* p = FindParameter(state->speedParameter, AnimatorControllerParameterType::Float, false))
                rate *= p->floatValue;
        if (!std::isfinite(rate) || rate < 0.0) rate = 0.0;

        const bool ends = !clip->loop && state->exitOnEnd;
        const double length = clip->length;
        double to = from;
        double used = seconds;
        if (length > 0.0) to = from + seconds * rate / length;
        else if (ends) to = std::max(from, 1.0);
        if (ends && to >= 1.0) {
            to = std::max(from, 1.0);
            used = (rate > 0.0 && length > 0.0) ? (to - from) * length / rate : 0.0;
        }
        normalizedTime = to;
        const bool ending = ends && to >= 1.0;
        // Copied (only when it is followed) before the events: a receiver may change the state list.
        const std::string exitState = ending ? state->exitState : std::string();
        if (!FireEvents(*clip, from, to, entered)) return;
        if (!ending) return;

        const RuntimeAnimatorController* layout = Layout();
        int next = exitState.empty() ? layout->DefaultStateIndex() : layout->FindState(exitState);
        if (next < 0) next = layout->DefaultStateIndex();
        seconds = std::max(0.0, seconds - used);
        Enter(next, 0.0);
    }
}

bool Animator::FireEvents(const AnimationClip& clip, double from, double to, bool includeFrom) {
    if (clip.events.empty() || to < from) return true;
    long long first = clip.loop ? static_cast<long long>(std::floor(from)) : 0;
    long long last = clip.loop ? static_cast<long long>(std::floor(to)) : 0;
    first = std::max(first, last - MaxLoopsPerAdvance);
    struct Crossing {
        double at;
        std::string functionName;
    };
    std::vector<Crossing> crossed;
    for (long long loop = first; loop <= last; ++loop)
        for (const auto& e : clip.events) {
            double at = static_cast<double>(loop) + static_cast<double>(e.normalizedTime);
            bool afterFrom = includeFrom ? at >= from : at > from;
            if (afterFrom && at <= to) crossed.push_back({at, e.functionName});
        }
    if (crossed.empty()) return true;
    std::stable_sort(crossed.begin(), crossed.end(), [](const Crossing& a, const Crossing& b) { return a.at < b.at; });

    Handle<Animator> self(this);
    const std::uint64_t before = generation;
    for (const auto& c : crossed) {
        Deliver(c.functionName);
        if (!self || generation != before) return false;
    }
    return true;
}

void Animator::Deliver(const std::string& functionName) {
    gameObject().SendMessage<IAnimationEventReceiver>([&](IAnimationEventReceiver& receiver) {
        try {
            receiver.OnAnimationEvent(functionName);
        } catch (const std::exception& e) {
            auto* component = dynamic_cast<Component*>(&receiver);
            Log::Error("Exception in " + (component != nullptr ? component->TypeName() : std::string("Component")) +
                       ".OnAnimationEvent on '" + gameObject().name + "': " + e.what());
        }
    });
}

} // namespace Engine
