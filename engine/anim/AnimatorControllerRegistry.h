#pragma once
// The process-wide table of animator controllers by name, so config data (a character's model)
// can name the controller its animator plays. Survives application restarts; tests clear it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/RuntimeAnimatorController.h"

namespace Engine {

class AnimatorControllerRegistry {
public:
    // Replaces a controller of the same name. A null or unnamed controller is refused with a warning.
    static void Register(std::shared_ptr<RuntimeAnimatorController> controller);
    // Null when no controller has that name.
    static std::shared_ptr<RuntimeAnimatorController> Find(std::string_view name);
    static bool Remove(std::string_view name);
    static void Clear();
    // Registered names, sorted.
    static std::vector<std::string> Names();
};

} // namespace Engine
