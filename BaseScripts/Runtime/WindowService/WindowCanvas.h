#pragma once
// Marks the canvas object that receives every popup window; exactly one belongs in the base scene.
#include "engine/core/Component.h"

namespace Tovane::BaseServices::Windows {

class WindowCanvas : public Engine::Component {};

} // namespace Tovane::BaseServices::Windows
