#include "engine/anim/AnimatorControllerLoader.h"

#include <map>
#include <set>
#include <utility>

#include "engine/anim/AnimatorControllerRegistry.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/Log.h"
#include "engine/json/AssetReader.h"

namespace Engine {

namespace {

// Refusals that the asset reader cannot make itself (duplicates, names that
// refer to nothing).
[[noreturn]] void Refuse(const AssetReader& at, std::string_view name, const std::string& message) { at.Fail(name, message); }

std::string ReadName(AssetReader& reader, std::string_view name) {
    std::string value;
    reader.Required(name, value);
    if (value.empty()) reader.Fail(name, "must not be empty");
    return value;
}

using ClipTable = std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>>;

ClipTable ReadClips(AssetReader& document) {
    ClipTable clips;
    document.OptionalObjects("clips", ListRule::AllowEmpty, [&](AssetReader& item, std::size_t) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = ReadName(item, "name");
        if (clips.count(clip->name) != 0) Refuse(item, "name", "clip '" + clip->name + "' is defined twice");
        item.Required("length", clip->length);
        if (clip->length <= 0.0f) item.Fail("length", "must be more than 0 seconds");
        item.Optional("loop", clip->loop);
        item.OptionalObjects("events", ListRule::AllowEmpty, [&](AssetReader& ev, std::size_t) {
            AnimationEvent event;
            ev.Required("normalizedTime", event.normalizedTime);
            if (event.normalizedTime < 0.0f || event.normalizedTime > 1.0f) ev.Fail("normalizedTime", "must be between 0 and 1");
            event.functionName = ReadName(ev, "functionName");
            clip->events.push_back(std::move(event));
        });
        clips.emplace(clip->name, std::move(clip));
    });
    return clips;
}

std::shared_ptr<AnimationClip> FindClip(const ClipTable& clips, AssetReader& reader, std::string_view name) {
    const std::string clipName = ReadName(reader, name);
    auto it = clips.find(clipName);
    if (it == clips.end()) reader.Fail(name, "unknown clip '" + clipName + "'");
    return it->second;
}

void ReadParameters(AssetReader& item, RuntimeAnimatorController& controller) {
    item.OptionalObjects("parameters", ListRule::AllowEmpty, [&](AssetReader& entry, std::size_t) {
        AnimatorControllerParameter parameter;
        parameter.name = ReadName(entry, "name");
        if (controller.FindParameter(parameter.name) != nullptr)
            entry.Fail("name", "parameter '" + parameter.name + "' is declared twice");
        const std::string type = ReadName(entry, "type");
        if (type == "Float") {
            parameter.type = AnimatorControllerParameterType::Float;
            entry.Optional("default", parameter.defaultFloat);
        } else if (type == "Int") {
            parameter.type = AnimatorControllerParameterType::Int;
            entry.Optional("default", parameter.defaultInt);
        } else if (type == "Bool") {
            parameter.type = AnimatorControllerParameterType::Bool;
            entry.Optional("default", parameter.defaultBool);
        } else if (type == "Trigger") {
            parameter.type = AnimatorControllerParameterType::Trigger;
            if (entry.Has("default")) entry.Fail("default", "a trigger has no default");
        } else {
            entry.Fail("type", "unknown parameter type '" + type + "' (Float, Int, Bool or Trigger)");
        }
        controller.AddParameter(std::move(parameter));
    });
}

std::string ReadFloatParameterName(AssetReader& reader, std::string_view name, const RuntimeAnimatorController& controller) {
    const std::string parameterName = ReadName(reader, name);
    const AnimatorControllerParameter* p = controller.FindParameter(parameterName);
    if (p == nullptr || p->type != AnimatorControllerParameterType::Float)
        reader.Fail(name, "no Float parameter '" + parameterName + "' is declared");
    return parameterName;
}

// State names are all known before any state is read, so exit states may name
// states further down.
using StateNames = std::set<std::string, std::less<>>;

std::string CheckStateName(const AssetReader& reader, std::string_view name, std::string value, const StateNames& states) {
    if (states.count(value) == 0) reader.Fail(name, "unknown state '" + value + "'");
    return value;
}

std::string ReadStateName(AssetReader& reader, std::string_view name, const StateNames& states) {
    return CheckStateName(reader, name, ReadName(reader, name), states);
}

void ReadTransition(AssetReader& t, RuntimeAnimatorController& controller, const StateNames& states) {
    std::vector<std::string> from;
    if (t.Has("from")) {
        if (t.Document()["from"].is_array()) {
            t.Optional("from", from);
            if (from.empty()) t.Fail("from", "must name at least one state (leave it out for any state)");
            for (std::size_t k = 0; k < from.size(); ++k)
                if (states.count(from[k]) == 0) t.FailAt("from", k, "unknown state '" + from[k] + "'");
        } else {
            from.push_back(ReadStateName(t, "from", states));
        }
    }
    const std::string trigger = ReadName(t, "trigger");
    if (const auto* declared = controller.FindParameter(trigger);
        declared != nullptr && declared->type != AnimatorControllerParameterType::Trigger)
        t.Fail("trigger", "'" + trigger + "' is declared as a parameter that is not a trigger");
    std::string to = ReadStateName(t, "to", states);
    AnimatorTransition& transition = controller.AddTransition(std::move(from), trigger, to);
    t.Optional("canTransitionToSelf", transition.canTransitionToSelf);
}

std::shared_ptr<RuntimeAnimatorController> ReadController(AssetReader& item, const ClipTable& clips) {
    auto controller = std::make_shared<RuntimeAnimatorController>(ReadName(item, "name"));
    ReadParameters(item, *controller);

    StateNames names;
    const Json* statesJson = item.Has("states") ? &item.Document()["states"] : nullptr;
    if (statesJson != nullptr && statesJson->is_array())
        for (const auto& s : *statesJson)
            if (s.is_object() && s.contains("name") && s["name"].is_string()) names.insert(s["name"].get<std::string>());
    item.Objects("states", ListRule::AllowEmpty, [&](AssetReader& s, std::size_t) {
        const std::string name = ReadName(s, "name");
        if (controller->FindState(name) >= 0) s.Fail("name", "state '" + name + "' is defined twice");
        AnimatorState& state = controller->AddState(name, FindClip(clips, s, "clip"));
        if (s.Optional("speed", state.speed) && state.speed < 0.0f) s.Fail("speed", "must not be negative");
        if (s.Has("speedParameter")) state.speedParameter = ReadFloatParameterName(s, "speedParameter", *controller);
        if (s.Has("motionTimeParameter"))
            state.motionTimeParameter = ReadFloatParameterName(s, "motionTimeParameter", *controller);
        s.Optional("exitOnEnd", state.exitOnEnd);
        if (s.Has("exitState")) state.exitState = ReadStateName(s, "exitState", names);
    });
    if (controller->states().empty()) item.Fail("states", "a controller needs at least one state");
    if (item.Has("defaultState")) controller->SetDefaultState(ReadStateName(item, "defaultState", names));
    item.OptionalObjects("transitions", ListRule::AllowEmpty,
                         [&](AssetReader& t, std::size_t) { ReadTransition(t, *controller, names); });
    return controller;
}

using ControllerTable = std::map<std::string, std::shared_ptr<RuntimeAnimatorController>, std::less<>>;

std::shared_ptr<RuntimeAnimatorController> ReadOverride(AssetReader& item, const ClipTable& clips,
                                                        const ControllerTable& loaded) {
    const std::string name = ReadName(item, "name");
    const std::string baseName = ReadName(item, "base");
    std::shared_ptr<RuntimeAnimatorController> base;
    if (auto it = loaded.find(baseName); it != loaded.end())
        base = it->second;
    else
        base = AnimatorControllerRegistry::Find(baseName);
    if (!base || base->Layout() == nullptr) item.Fail("base", "unknown controller '" + baseName + "'");

    auto controller = std::make_shared<AnimatorOverrideController>(base, name);
    std::set<std::string, std::less<>> originals;
    for (const auto& state : base->Layout()->states())
        if (state.clip) originals.insert(state.clip->name);
    item.Object("clips", [&](AssetReader& map) {
        for (auto it = map.Document().begin(); it != map.Document().end(); ++it) {
            if (originals.count(it.key()) == 0) map.Fail(it.key(), "'" + baseName + "' plays no clip '" + it.key() + "'");
            controller->overrides[it.key()] = FindClip(clips, map, it.key());
        }
    });
    return controller;
}

} // namespace

AnimatorControllerLoadResult LoadAnimatorControllers(const Json& json, std::string_view fileName) {
    AnimatorControllerLoadResult result;
    try {
        AssetReader document(json, std::string(fileName));
        ClipTable clips = ReadClips(document);
        ControllerTable loaded;
        auto add = [&](std::shared_ptr<RuntimeAnimatorController> controller, const AssetReader& at) {
            if (loaded.count(controller->name) != 0) at.Fail("name", "controller '" + controller->name + "' is defined twice");
            loaded.emplace(controller->name, controller);
            result.controllers.push_back(std::move(controller));
        };
        document.OptionalObjects("controllers", ListRule::AllowEmpty,
                                 [&](AssetReader& item, std::size_t) { add(ReadController(item, clips), item); });
        document.OptionalObjects("overrides", ListRule::AllowEmpty,
                                 [&](AssetReader& item, std::size_t) { add(ReadOverride(item, clips, loaded), item); });
        document.Finish();
    } catch (const AssetError& e) {
        result.controllers.clear();
        result.error = e.what();
        Log::Error(result.error);
        return result;
    }
    for (const auto& controller : result.controllers) AnimatorControllerRegistry::Register(controller);
    result.ok = true;
    return result;
}

AnimatorControllerLoadResult LoadAnimatorControllersText(std::string_view text, std::string_view fileName) {
    Json document;
    try {
        document = AssetReader::Parse(text, std::string(fileName));
    } catch (const AssetError& e) {
        AnimatorControllerLoadResult result;
        result.error = e.what();
        Log::Error(result.error);
        return result;
    }
    return LoadAnimatorControllers(document, fileName);
}

} // namespace Engine
