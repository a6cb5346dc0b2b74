#pragma once
// Input written by a test or a demo: each call queues events for a frame, in call order.
// Everything queued goes to the next input stage until NextFrame() starts the following frame,
// so a whole gesture can be scripted ahead: Touch, NextFrame, Move, NextFrame, Release.
#include <deque>
#include <map>

#include "engine/input/IInputSource.h"

namespace Engine {

class ScriptedInputSource : public IInputSource {
public:
    void Touch(int fingerId, Vector2 position);
    void Move(int fingerId, Vector2 position);
    // At the finger's last position.
    void Release(int fingerId);
    void Cancel(int fingerId);

    void MouseMove(Vector2 position);
    void MouseDown(int button, Vector2 position);
    void MouseUp(int button, Vector2 position);
    // Move there, press and release (the release is seen a frame after the press).
    void Click(Vector2 position, int button = 0);
    void Scroll(Vector2 delta);

    // Press and release (seen in two frames).
    void Key(KeyCode key);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void Type(const std::string& text);

    // Later calls go `frames` frames further on.
    void NextFrame(int frames = 1);
    // Nothing is left to deliver.
    bool Idle() const;

    void PollEvents(std::vector<InputEvent>& out) override;

private:
    void Queue(InputEvent e);
    std::deque<std::vector<InputEvent>> frames;
    std::map<int, Vector2> fingers;
    Vector2 mouse;
};

} // namespace Engine
