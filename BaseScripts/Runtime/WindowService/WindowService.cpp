#include "BaseScripts/Runtime/WindowService/WindowService.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Tovane::BaseServices::Windows {

WindowService::WindowService(WindowServiceSettings* s) : settings(s) {
    canvas = Engine::FindObjectOfType<WindowCanvas>(true);
    if (!canvas) Engine::Log::Error("WindowService found no WindowCanvas in the open scenes; windows cannot be opened");
}

} // namespace Tovane::BaseServices::Windows
