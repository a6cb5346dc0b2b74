#pragma once
// A person's finger for tests: taps and drags at screen points through the scripted input
// source, and finds what to touch the way a person looks for it: a control by the label it
// shows, the middle of a UI rectangle, a point of the world as the main camera shows it.
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/ScriptedInputSource.h"

namespace Engine {
class RectTransform;
class Selectable;
} // namespace Engine

namespace TestSupport {

class TouchDriver {
public:
    // `step` runs the given number of frames.
    TouchDriver(Engine::ScriptedInputSource& source, std::function<void(int)> step);

    // The middle of a rectangle on the screen, through its canvas's camera when it has one.
    static Engine::Vector2 ScreenCenter(const Engine::RectTransform& rect);
    // Where the main camera shows a world point; none without a main camera or behind it.
    static std::optional<Engine::Vector2> ScreenPointOf(Engine::Vector3 world);
    // The active, interactable control whose own or child label reads `label` (markup ignored),
    // the first in the scenes' order; null when none is on the screen.
    static Engine::Selectable* FindControlLabelled(std::string_view label);
    // The text a label shows, without its markup.
    static std::string PlainText(std::string_view richText);

    // Down and up at one point, then `settle` frames for the UI to answer.
    void Tap(Engine::Vector2 point, int settle = 3);
    void Tap(const Engine::RectTransform& rect, int settle = 3);
    // Taps the control labelled `label`; false (and no touch) when there is none.
    bool TapLabelled(std::string_view label, int settle = 3);
    // Down at `from`, held `holdFrames`, moved to `to` in `moves` steps, then lifted.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int moves = 10, int holdFrames = 2, int settle = 3);

private:
    Engine::ScriptedInputSource& source;
    std::function<void(int)> step;
};

} // namespace TestSupport
