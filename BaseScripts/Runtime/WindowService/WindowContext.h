#pragma once
// A component that gives the canvas group on its own object; it stands beside the window
// service for objects that group windows, and nothing reads it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Assets::BaseScripts::Runtime::WindowService {

class WindowContext : public Engine::Component {
public:
    Engine::CanvasGroup* CanvasGroup() const { return GetComponent<Engine::CanvasGroup>(); }
};

} // namespace Assets::BaseScripts::Runtime::WindowService
