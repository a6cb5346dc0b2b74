#include "engine/sdl/SdlInputSource.h"

#include <SDL.h>

#include "engine/platform/Screen.h"

namespace Engine {

namespace {

// SDL counts y from the top; the engine's screen points count from the bottom.
Vector2 FromWindow(float x, float y) { return {x, static_cast<float>(Screen::Height()) - y}; }

KeyCode MapKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_AC_BACK: return KeyCode::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    default: return KeyCode::None;
    }
}

int MapButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

} // namespace

void SdlInputSource::Handle(const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    InputEvent out;
    switch (e.type) {
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::SetSize(e.window.data1, e.window.data2);
        return;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return; // touches arrive as finger events
        out.type = InputEventType::MouseMove;
        out.position = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        out.delta = {static_cast<float>(e.motion.xrel), static_cast<float>(-e.motion.yrel)};
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) return;
        out.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseDown : InputEventType::MouseUp;
        out.id = MapButton(e.button.button);
        if (out.id < 0) return;
        out.position = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        break;
    case SDL_MOUSEWHEEL:
        out.type = InputEventType::MouseScroll;
        out.delta = {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)};
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        out.type = e.type == SDL_FINGERDOWN ? InputEventType::TouchDown
                   : e.type == SDL_FINGERUP ? InputEventType::TouchUp
                                            : InputEventType::TouchMove;
        out.id = static_cast<int>(e.tfinger.fingerId & 0x7fffffff);
        out.position = FromWindow(e.tfinger.x * static_cast<float>(Screen::Width()), e.tfinger.y * static_cast<float>(Screen::Height()));
        out.delta = {e.tfinger.dx * static_cast<float>(Screen::Width()), -e.tfinger.dy * static_cast<float>(Screen::Height())};
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (e.key.repeat != 0) return;
        out.type = e.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
        out.key = MapKey(e.key.keysym.sym);
        if (out.key == KeyCode::None) return;
        break;
    case SDL_TEXTINPUT:
        out.type = InputEventType::Text;
        out.text = e.text.text;
        break;
    default: return;
    }
    pending.push_back(std::move(out));
}

void SdlInputSource::PollEvents(std::vector<InputEvent>& out) {
    out.insert(out.end(), pending.begin(), pending.end());
    pending.clear();
}

} // namespace Engine
