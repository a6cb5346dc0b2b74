#pragma once
// Reads animator controllers from config JSON: the clips (length, loop, events), the controllers
// (parameters, states, transitions) and the override controllers that give a character model its
// own clips, then registers them by name. A wrong or unknown field is reported with the file and
// its JSON path ("animators.json: controllers[0].states[2].clip: ...") and nothing is registered.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/json/Json.h"

namespace Engine {

struct AnimatorControllerLoadResult {
    bool ok = false;
    // "file: path: what is wrong" when refused; also written to the log as an error.
    std::string error;
    // Controllers then overrides, in file order; empty when refused.
    std::vector<std::shared_ptr<RuntimeAnimatorController>> controllers;
};

// Document shape:
//   { "clips": [ {"name", "length", "loop"?, "events"?: [ {"normalizedTime", "functionName"} ]} ],
//     "controllers": [ {"name", "defaultState"?, "parameters"?: [ {"name", "type", "default"?} ],
//                       "states": [ {"name", "clip", "speed"?, "speedParameter"?, "motionTimeParameter"?,
//                                    "exitOnEnd"?, "exitState"?} ],
//                       "transitions"?: [ {"from"?: name or [names], "trigger", "to", "canTransitionToSelf"?} ]} ],
//     "overrides": [ {"name", "base", "clips": { originalClipName: clipName }} ] }
// "type" is "Float", "Int", "Bool" or "Trigger"; transitions declare their triggers themselves.
// An override's base is a controller of the document, an earlier override, or one registered before.
AnimatorControllerLoadResult LoadAnimatorControllers(const Json& document, std::string_view fileName);
// The same from text; text that does not parse is refused with the parser's message.
AnimatorControllerLoadResult LoadAnimatorControllersText(std::string_view text, std::string_view fileName);

} // namespace Engine
