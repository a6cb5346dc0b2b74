#pragma once
// The window animation assets and window configurations by name, as the window settings refer
// to them; read from one JSON asset:
//   {"animations": [{"name": "fade_in", "type": "Fade", "from": 0, "to": 1, "duration": 0.2,
//                    "ease": "Linear"}, ...],
//    "configs": [{"name": "popup", "ShowAnimation": "fade_in", "HideAnimation": "fade_out"}, ...]}
// Types are Fade, Scale, SwipeIn and SwipeOut with their fields; eases by name; fields left out
// keep the defaults of a new asset.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BaseScripts/Runtime/WindowService/WindowConfig.h"
#include "engine/json/Json.h"

namespace Tovane::BaseServices::Windows {

struct WindowConfigLibrary {
    std::vector<std::shared_ptr<WindowAnimation>> animations;
    std::vector<std::shared_ptr<WindowConfig>> configs;

    // Null when no configuration has that name.
    std::shared_ptr<WindowConfig> FindConfig(std::string_view name) const;
};

// False, with `error` naming the file and the field, for a wrong field, an unknown type or ease,
// a repeated name or a configuration naming an unknown animation; `out` is then unchanged.
bool LoadWindowConfigLibrary(const Engine::Json& json, const std::string& file, WindowConfigLibrary& out,
                             std::string& error);

} // namespace Tovane::BaseServices::Windows
