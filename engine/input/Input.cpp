#include "engine/input/Input.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/core/EngineContext.h"

namespace Engine {

namespace {
struct InputSettings {
    static constexpr ContextSlot Slot = ContextSlot::Input;
    bool simulateMouse = true;
    bool multiTouch = true;
};
InputSettings& Settings() { return EngineContext::Current().Get<InputSettings>(); }
const std::string emptyString;
} // namespace

int Input::touchCount() {
    InputSystem* s = InputSystem::Current();
    return s != nullptr ? static_cast<int>(s->touches.size()) : 0;
}

Touch Input::GetTouch(int index) {
    InputSystem* s = InputSystem::Current();
    if (s == nullptr || index < 0 || index >= static_cast<int>(s->touches.size())) {
        Log::Error("Input.GetTouch: index " + std::to_string(index) + " is out of range (" + std::to_string(touchCount()) + " touches)");
        return {};
    }
    return s->touches[static_cast<std::size_t>(index)].touch;
}

bool Input::GetMouseButton(int b) {
    InputSystem* s = InputSystem::Current();
    return s != nullptr && b >= 0 && b < 3 && s->held[static_cast<std::size_t>(b)];
}

bool Input::GetMouseButtonDown(int b) {
    InputSystem* s = InputSystem::Current();
    return s != nullptr && b >= 0 && b < 3 && s->down[static_cast<std::size_t>(b)];
}

bool Input::GetMouseButtonUp(int b) {
    InputSystem* s = InputSystem::Current();
    return s != nullptr && b >= 0 && b < 3 && s->up[static_cast<std::size_t>(b)];
}

Vector3 Input::mousePosition() {
    InputSystem* s = InputSystem::Current();
    return s != nullptr ? Vector3(s->mousePos.x, s->mousePos.y, 0) : Vector3::Zero();
}

Vector2 Input::mouseScrollDelta() {
    InputSystem* s = InputSystem::Current();
    return s != nullptr ? s->scroll : Vector2::Zero();
}

bool Input::mousePresent() {
    InputSystem* s = InputSystem::Current();
    return s != nullptr && s->mouseSeen;
}

bool Input::GetKey(KeyCode key) {
    InputSystem* s = InputSystem::Current();
    return s != nullptr && s->keysHeld.count(key) != 0;
}

bool Input::GetKeyDown(KeyCode key) {
    InputSystem* s = InputSystem::Current();
    return s != nullptr && s->keysDown.count(key) != 0;
}

bool Input::GetKeyUp(KeyCode key) {
    InputSystem* s = InputSystem::Current();
    return s != nullptr && s->keysUp.count(key) != 0;
}

const std::string& Input::inputString() {
    InputSystem* s = InputSystem::Current();
    return s != nullptr ? s->typed : emptyString;
}

bool Input::simulateMouseWithTouches() { return Settings().simulateMouse; }
void Input::SetSimulateMouseWithTouches(bool value) { Settings().simulateMouse = value; }
bool Input::multiTouchEnabled() { return Settings().multiTouch; }
void Input::SetMultiTouchEnabled(bool value) { Settings().multiTouch = value; }

} // namespace Engine
