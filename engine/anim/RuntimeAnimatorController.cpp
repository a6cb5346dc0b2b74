#include "engine/anim/RuntimeAnimatorController.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {
constexpr std::string_view LayerPrefix = "Base Layer.";
}

RuntimeAnimatorController::RuntimeAnimatorController(std::string controllerName) : name(std::move(controllerName)) {}

AnimatorState& RuntimeAnimatorController::AddState(const std::string& stateName, std::shared_ptr<AnimationClip> clip) {
    AnimatorState state;
    state.name = stateName;
    state.clip = std::move(clip);
    for (auto& existing : stateList)
        if (existing.name == stateName) return existing = std::move(state);
    stateList.push_back(std::move(state));
    return stateList.back();
}

AnimatorTransition& RuntimeAnimatorController::AddTransition(std::vector<std::string> fromStates,
                                                             const std::string& trigger, const std::string& toState) {
    if (FindParameter(trigger) == nullptr) {
        AnimatorControllerParameter p;
        p.name = trigger;
        p.type = AnimatorControllerParameterType::Trigger;
        parameterList.push_back(std::move(p));
    }
    AnimatorTransition t;
    t.fromStates = std::move(fromStates);
    t.trigger = trigger;
    t.toState = toState;
    transitionList.push_back(std::move(t));
    return transitionList.back();
}

void RuntimeAnimatorController::AddParameter(AnimatorControllerParameter parameter) {
    for (auto& existing : parameterList)
        if (existing.name == parameter.name) {
            existing = std::move(parameter);
            return;
        }
    parameterList.push_back(std::move(parameter));
}

int RuntimeAnimatorController::DefaultStateIndex() const {
    if (stateList.empty()) return -1;
    int index = defaultStateName.empty() ? 0 : FindState(defaultStateName);
    return index >= 0 ? index : 0;
}

int RuntimeAnimatorController::FindState(std::string_view stateName) const {
    if (stateName.substr(0, LayerPrefix.size()) == LayerPrefix) stateName.remove_prefix(LayerPrefix.size());
    for (std::size_t i = 0; i < stateList.size(); ++i)
        if (stateList[i].name == stateName) return static_cast<int>(i);
    return -1;
}

const AnimatorControllerParameter* RuntimeAnimatorController::FindParameter(std::string_view parameterName) const {
    for (auto& p : parameterList)
        if (p.name == parameterName) return &p;
    return nullptr;
}

std::vector<std::shared_ptr<AnimationClip>> RuntimeAnimatorController::animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    const RuntimeAnimatorController* layout = Layout();
    if (layout == nullptr) return out;
    for (const auto& state : layout->states()) {
        auto clip = ClipOf(state);
        if (clip && std::find(out.begin(), out.end(), clip) == out.end()) out.push_back(std::move(clip));
    }
    return out;
}

} // namespace Engine
