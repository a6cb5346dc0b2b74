#include "engine/anim/AnimatorControllerLoader.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/anim/AnimatorControllerRegistry.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

class LoadError : public std::runtime_error {
public:
    LoadError(const std::string& path, const std::string& message)
        : std::runtime_error(path.empty() ? message : path + ": " + message) {}
};

std::string Field(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}
std::string Index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

void ExpectObject(const Json& json, const std::string& path) {
    if (!json.is_object()) throw LoadError(path, "expected an object");
}

void ExpectArray(const Json& json, const std::string& path) {
    if (!json.is_array()) throw LoadError(path, "expected an array");
}

void RefuseUnknownFields(const Json& object, const std::string& path, std::initializer_list<std::string_view> known) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool isKnown = false;
        for (auto k : known) isKnown = isKnown || it.key() == k;
        if (!isKnown) throw LoadError(Field(path, it.key()), "unknown field");
    }
}

const Json* Optional(const Json& object, std::string_view key) {
    auto it = object.find(key);
    return it != object.end() ? &*it : nullptr;
}

const Json& Required(const Json& object, std::string_view key, const std::string& path) {
    const Json* value = Optional(object, key);
    if (value == nullptr) throw LoadError(Field(path, key), "is missing");
    return *value;
}

std::string ReadName(const Json& json, const std::string& path) {
    if (!json.is_string()) throw LoadError(path, "expected a string");
    std::string value = json.get<std::string>();
    if (value.empty()) throw LoadError(path, "must not be empty");
    return value;
}

float ReadFloat(const Json& json, const std::string& path) {
    if (!json.is_number()) throw LoadError(path, "expected a number");
    double value = json.get<double>();
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        throw LoadError(path, "must be a finite number");
    return static_cast<float>(value);
}

int ReadInt(const Json& json, const std::string& path) {
    if (!json.is_number_integer()) throw LoadError(path, "expected an integer");
    auto value = json.get<std::int64_t>();
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        throw LoadError(path, "out of range");
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw LoadError(path, "out of range");
    return static_cast<int>(value);
}

bool ReadBool(const Json& json, const std::string& path) {
    if (!json.is_boolean()) throw LoadError(path, "expected true or false");
    return json.get<bool>();
}

using ClipTable = std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>>;

ClipTable ReadClips(const Json& document) {
    ClipTable clips;
    const Json* list = Optional(document, "clips");
    if (list == nullptr) return clips;
    ExpectArray(*list, "clips");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string path = Index("clips", i);
        const Json& item = (*list)[i];
        ExpectObject(item, path);
        RefuseUnknownFields(item, path, {"name", "length", "loop", "events"});
        auto clip = std::make_shared<AnimationClip>();
        clip->name = ReadName(Required(item, "name", path), Field(path, "name"));
        if (clips.count(clip->name) != 0) throw LoadError(Field(path, "name"), "clip '" + clip->name + "' is defined twice");
        clip->length = ReadFloat(Required(item, "length", path), Field(path, "length"));
        if (clip->length <= 0.0f) throw LoadError(Field(path, "length"), "must be more than 0 seconds");
        if (const Json* loop = Optional(item, "loop")) clip->loop = ReadBool(*loop, Field(path, "loop"));
        if (const Json* events = Optional(item, "events")) {
            const std::string eventsPath = Field(path, "events");
            ExpectArray(*events, eventsPath);
            for (std::size_t e = 0; e < events->size(); ++e) {
                const std::string eventPath = Index(eventsPath, e);
                const Json& ev = (*events)[e];
                ExpectObject(ev, eventPath);
                RefuseUnknownFields(ev, eventPath, {"normalizedTime", "functionName"});
                AnimationEvent event;
                event.normalizedTime = ReadFloat(Required(ev, "normalizedTime", eventPath), Field(eventPath, "normalizedTime"));
                if (event.normalizedTime < 0.0f || event.normalizedTime > 1.0f)
                    throw LoadError(Field(eventPath, "normalizedTime"), "must be between 0 and 1");
                event.functionName = ReadName(Required(ev, "functionName", eventPath), Field(eventPath, "functionName"));
                clip->events.push_back(std::move(event));
            }
        }
        clips.emplace(clip->name, std::move(clip));
    }
    return clips;
}

std::shared_ptr<AnimationClip> FindClip(const ClipTable& clips, const Json& json, const std::string& path) {
    std::string name = ReadName(json, path);
    auto it = clips.find(name);
    if (it == clips.end()) throw LoadError(path, "unknown clip '" + name + "'");
    return it->second;
}

void ReadParameters(const Json& item, const std::string& path, RuntimeAnimatorController& controller) {
    const Json* list = Optional(item, "parameters");
    if (list == nullptr) return;
    const std::string listPath = Field(path, "parameters");
    ExpectArray(*list, listPath);
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string p = Index(listPath, i);
        const Json& entry = (*list)[i];
        ExpectObject(entry, p);
        RefuseUnknownFields(entry, p, {"name", "type", "default"});
        AnimatorControllerParameter parameter;
        parameter.name = ReadName(Required(entry, "name", p), Field(p, "name"));
        if (controller.FindParameter(parameter.name) != nullptr)
            throw LoadError(Field(p, "name"), "parameter '" + parameter.name + "' is declared twice");
        std::string type = ReadName(Required(entry, "type", p), Field(p, "type"));
        const Json* value = Optional(entry, "default");
        const std::string valuePath = Field(p, "default");
        if (type == "Float") {
            parameter.type = AnimatorControllerParameterType::Float;
            if (value != nullptr) parameter.defaultFloat = ReadFloat(*value, valuePath);
        } else if (type == "Int") {
            parameter.type = AnimatorControllerParameterType::Int;
            if (value != nullptr) parameter.defaultInt = ReadInt(*value, valuePath);
        } else if (type == "Bool") {
            parameter.type = AnimatorControllerParameterType::Bool;
            if (value != nullptr) parameter.defaultBool = ReadBool(*value, valuePath);
        } else if (type == "Trigger") {
            parameter.type = AnimatorControllerParameterType::Trigger;
            if (value != nullptr) throw LoadError(valuePath, "a trigger has no default");
        } else {
            throw LoadError(Field(p, "type"), "unknown parameter type '" + type + "' (Float, Int, Bool or Trigger)");
        }
        controller.AddParameter(std::move(parameter));
    }
}

std::string ReadFloatParameterName(const Json& json, const std::string& path, const RuntimeAnimatorController& controller) {
    std::string name = ReadName(json, path);
    const AnimatorControllerParameter* p = controller.FindParameter(name);
    if (p == nullptr || p->type != AnimatorControllerParameterType::Float)
        throw LoadError(path, "no Float parameter '" + name + "' is declared");
    return name;
}

std::string ReadStateName(const Json& json, const std::string& path, const Json& states) {
    std::string name = ReadName(json, path);
    for (const auto& s : states)
        if (s.is_object() && s.contains("name") && s["name"].is_string() && s["name"].get<std::string>() == name) return name;
    throw LoadError(path, "unknown state '" + name + "'");
}

std::shared_ptr<RuntimeAnimatorController> ReadController(const Json& item, const std::string& path, const ClipTable& clips) {
    ExpectObject(item, path);
    RefuseUnknownFields(item, path, {"name", "defaultState", "parameters", "states", "transitions"});
    auto controller = std::make_shared<RuntimeAnimatorController>(ReadName(Required(item, "name", path), Field(path, "name")));
    ReadParameters(item, path, *controller);

    const std::string statesPath = Field(path, "states");
    const Json& states = Required(item, "states", path);
    ExpectArray(states, statesPath);
    if (states.empty()) throw LoadError(statesPath, "a controller needs at least one state");
    // Names first, so exit states may name states further down.
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::string p = Index(statesPath, i);
        ExpectObject(states[i], p);
        std::string name = ReadName(Required(states[i], "name", p), Field(p, "name"));
        if (controller->FindState(name) >= 0) throw LoadError(Field(p, "name"), "state '" + name + "' is defined twice");
        controller->AddState(name, nullptr);
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::string p = Index(statesPath, i);
        const Json& s = states[i];
        RefuseUnknownFields(s, p, {"name", "clip", "speed", "speedParameter", "motionTimeParameter", "exitOnEnd", "exitState"});
        AnimatorState& state = controller->AddState(s["name"].get<std::string>(), FindClip(clips, Required(s, "clip", p), Field(p, "clip")));
        if (const Json* v = Optional(s, "speed")) {
            state.speed = ReadFloat(*v, Field(p, "speed"));
            if (state.speed < 0.0f) throw LoadError(Field(p, "speed"), "must not be negative");
        }
        if (const Json* v = Optional(s, "speedParameter")) state.speedParameter = ReadFloatParameterName(*v, Field(p, "speedParameter"), *controller);
        if (const Json* v = Optional(s, "motionTimeParameter"))
            state.motionTimeParameter = ReadFloatParameterName(*v, Field(p, "motionTimeParameter"), *controller);
        if (const Json* v = Optional(s, "exitOnEnd")) state.exitOnEnd = ReadBool(*v, Field(p, "exitOnEnd"));
        if (const Json* v = Optional(s, "exitState")) state.exitState = ReadStateName(*v, Field(p, "exitState"), states);
    }
    if (const Json* v = Optional(item, "defaultState"))
        controller->SetDefaultState(ReadStateName(*v, Field(path, "defaultState"), states));

    if (const Json* list = Optional(item, "transitions")) {
        const std::string listPath = Field(path, "transitions");
        ExpectArray(*list, listPath);
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string p = Index(listPath, i);
            const Json& t = (*list)[i];
            ExpectObject(t, p);
            RefuseUnknownFields(t, p, {"from", "trigger", "to", "canTransitionToSelf"});
            std::vector<std::string> from;
            if (const Json* f = Optional(t, "from")) {
                const std::string fromPath = Field(p, "from");
                if (f->is_array()) {
                    if (f->empty()) throw LoadError(fromPath, "must name at least one state (leave it out for any state)");
                    for (std::size_t k = 0; k < f->size(); ++k) from.push_back(ReadStateName((*f)[k], Index(fromPath, k), states));
                } else {
                    from.push_back(ReadStateName(*f, fromPath, states));
                }
            }
            std::string trigger = ReadName(Required(t, "trigger", p), Field(p, "trigger"));
            if (const auto* declared = controller->FindParameter(trigger);
                declared != nullptr && declared->type != AnimatorControllerParameterType::Trigger)
                throw LoadError(Field(p, "trigger"), "'" + trigger + "' is declared as a parameter that is not a trigger");
            std::string to = ReadStateName(Required(t, "to", p), Field(p, "to"), states);
            AnimatorTransition& transition = controller->AddTransition(std::move(from), trigger, to);
            if (const Json* v = Optional(t, "canTransitionToSelf"))
                transition.canTransitionToSelf = ReadBool(*v, Field(p, "canTransitionToSelf"));
        }
    }
    return controller;
}

using ControllerTable = std::map<std::string, std::shared_ptr<RuntimeAnimatorController>, std::less<>>;

std::shared_ptr<RuntimeAnimatorController> ReadOverride(const Json& item, const std::string& path, const ClipTable& clips,
                                                        const ControllerTable& loaded) {
    ExpectObject(item, path);
    RefuseUnknownFields(item, path, {"name", "base", "clips"});
    std::string name = ReadName(Required(item, "name", path), Field(path, "name"));
    const std::string basePath = Field(path, "base");
    std::string baseName = ReadName(Required(item, "base", path), basePath);
    std::shared_ptr<RuntimeAnimatorController> base;
    if (auto it = loaded.find(baseName); it != loaded.end()) base = it->second;
    else base = AnimatorControllerRegistry::Find(baseName);
    if (!base || base->Layout() == nullptr) throw LoadError(basePath, "unknown controller '" + baseName + "'");

    auto controller = std::make_shared<AnimatorOverrideController>(base, name);
    std::set<std::string, std::less<>> originals;
    for (const auto& state : base->Layout()->states())
        if (state.clip) originals.insert(state.clip->name);
    const std::string clipsPath = Field(path, "clips");
    const Json& map = Required(item, "clips", path);
    ExpectObject(map, clipsPath);
    for (auto it = map.begin(); it != map.end(); ++it) {
        const std::string p = Field(clipsPath, it.key());
        if (originals.count(it.key()) == 0) throw LoadError(p, "'" + baseName + "' plays no clip '" + it.key() + "'");
        controller->overrides[it.key()] = FindClip(clips, it.value(), p);
    }
    return controller;
}

} // namespace

AnimatorControllerLoadResult LoadAnimatorControllers(const Json& document, std::string_view fileName) {
    AnimatorControllerLoadResult result;
    try {
        ExpectObject(document, "");
        RefuseUnknownFields(document, "", {"clips", "controllers", "overrides"});
        ClipTable clips = ReadClips(document);
        ControllerTable loaded;
        auto add = [&](std::shared_ptr<RuntimeAnimatorController> controller, const std::string& path) {
            if (loaded.count(controller->name) != 0)
                throw LoadError(Field(path, "name"), "controller '" + controller->name + "' is defined twice");
            loaded.emplace(controller->name, controller);
            result.controllers.push_back(std::move(controller));
        };
        if (const Json* list = Optional(document, "controllers")) {
            ExpectArray(*list, "controllers");
            for (std::size_t i = 0; i < list->size(); ++i) add(ReadController((*list)[i], Index("controllers", i), clips), Index("controllers", i));
        }
        if (const Json* list = Optional(document, "overrides")) {
            ExpectArray(*list, "overrides");
            for (std::size_t i = 0; i < list->size(); ++i)
                add(ReadOverride((*list)[i], Index("overrides", i), clips, loaded), Index("overrides", i));
        }
    } catch (const LoadError& e) {
        result.controllers.clear();
        result.error = std::string(fileName) + ": " + e.what();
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
        document = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        AnimatorControllerLoadResult result;
        result.error = std::string(fileName) + ": does not parse: " + e.what();
        Log::Error(result.error);
        return result;
    }
    return LoadAnimatorControllers(document, fileName);
}

} // namespace Engine
