#include "engine/input/ScriptedInputSource.h"

#include <algorithm>

namespace Engine {

void ScriptedInputSource::Queue(InputEvent e) {
    if (frames.empty()) frames.emplace_back();
    frames.back().push_back(std::move(e));
}

void ScriptedInputSource::Touch(int fingerId, Vector2 position) {
    fingers[fingerId] = position;
    Queue({InputEventType::TouchDown, fingerId, position, {}, KeyCode::None, {}});
}

void ScriptedInputSource::Move(int fingerId, Vector2 position) {
    fingers[fingerId] = position;
    Queue({InputEventType::TouchMove, fingerId, position, {}, KeyCode::None, {}});
}

void ScriptedInputSource::Release(int fingerId) {
    Queue({InputEventType::TouchUp, fingerId, fingers[fingerId], {}, KeyCode::None, {}});
}

void ScriptedInputSource::Cancel(int fingerId) {
    Queue({InputEventType::TouchCancel, fingerId, fingers[fingerId], {}, KeyCode::None, {}});
}

void ScriptedInputSource::MouseMove(Vector2 position) {
    mouse = position;
    Queue({InputEventType::MouseMove, 0, position, {}, KeyCode::None, {}});
}

void ScriptedInputSource::MouseDown(int button, Vector2 position) {
    mouse = position;
    Queue({InputEventType::MouseDown, button, position, {}, KeyCode::None, {}});
}

void ScriptedInputSource::MouseUp(int button, Vector2 position) {
    mouse = position;
    Queue({InputEventType::MouseUp, button, position, {}, KeyCode::None, {}});
}

void ScriptedInputSource::Click(Vector2 position, int button) {
    MouseMove(position);
    MouseDown(button, position);
    MouseUp(button, position);
}

void ScriptedInputSource::Scroll(Vector2 delta) { Queue({InputEventType::MouseScroll, 0, mouse, delta, KeyCode::None, {}}); }

void ScriptedInputSource::Key(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}

void ScriptedInputSource::KeyDown(KeyCode key) { Queue({InputEventType::KeyDown, 0, {}, {}, key, {}}); }
void ScriptedInputSource::KeyUp(KeyCode key) { Queue({InputEventType::KeyUp, 0, {}, {}, key, {}}); }
void ScriptedInputSource::Type(const std::string& text) { Queue({InputEventType::Text, 0, {}, {}, KeyCode::None, text}); }

void ScriptedInputSource::NextFrame(int count) {
    if (frames.empty()) frames.emplace_back();
    for (int i = 0; i < std::max(0, count); ++i) frames.emplace_back();
}

bool ScriptedInputSource::Idle() const {
    return std::all_of(frames.begin(), frames.end(), [](const auto& f) { return f.empty(); });
}

void ScriptedInputSource::PollEvents(std::vector<InputEvent>& out) {
    if (frames.empty()) return;
    for (auto& e : frames.front()) out.push_back(std::move(e));
    frames.pop_front();
}

} // namespace Engine
