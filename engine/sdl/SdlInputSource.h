#pragma once
// Turns SDL's mouse, touch, key and text events into the engine's input events. The window
// host hands it every polled event; the input stage pulls them once per frame.
#include <vector>

#include "engine/input/IInputSource.h"

namespace Engine {

class SdlInputSource : public IInputSource {
public:
    // `sdlEvent` is an SDL_Event; window resizes also update the engine's screen size.
    void Handle(const void* sdlEvent);
    void PollEvents(std::vector<InputEvent>& out) override;

private:
    std::vector<InputEvent> pending;
};

} // namespace Engine
