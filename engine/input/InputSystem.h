#pragma once
// The input stage: pulls the frame's events from the input source, updates what Input reports,
// feeds the UI event system, then updates the gesture fingers. A press and a release of the same
// finger, button or key arriving in one frame are seen in two frames, so that both are seen.
// Joins the running application on construction and leaves it on destruction.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/input/IInputSource.h"
#include "engine/input/Touch.h"
#include "engine/ui/UIInputFrame.h"

namespace Engine {

class InputSystem : public IEngineSystem {
public:
    explicit InputSystem(IInputSource* source = nullptr);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The system of the running application; null when none.
    static InputSystem* Current();

    // The source must outlive its use here (or be replaced with null first).
    void SetSource(IInputSource* newSource) { source = newSource; }
    IInputSource* Source() const { return source; }

    void OnInputStage() override;

private:
    friend class Input;
    struct TouchRecord {
        Touch touch;
        float beganTime = 0;
    };
    void BeginFrame();
    void Apply(const InputEvent& e);
    void ApplyTouchMouse();
    void FeedEventSystem();
    void FeedGestures();
    const TouchRecord* FindTouch(int id) const;
    TouchRecord* FindTouch(int id);

    IInputSource* source = nullptr;
    Application* app = nullptr;
    std::vector<InputEvent> deferred;

    std::vector<TouchRecord> touches;
    std::set<int> ignoredTouches; // fingers refused while multi-touch is off
    int primaryTouch = -1;
    bool simulatedHeld = false;
    bool hasLastRelease = false;
    float lastReleaseTime = 0;
    Vector2 lastReleasePosition;
    int lastReleaseTapCount = 0;

    Vector2 mousePos;     // as published: the first finger's while it drives the mouse
    Vector2 realMousePos;
    Vector2 scroll;
    bool mouseSeen = false;
    std::array<bool, 3> realHeld{};
    std::array<bool, 3> realDown{};
    std::array<bool, 3> realUp{};
    std::array<bool, 3> held{};
    std::array<bool, 3> down{};
    std::array<bool, 3> up{};

    std::set<KeyCode> keysHeld, keysDown, keysUp;
    std::vector<UIEditEvent> edits;
    std::string typed;
};

} // namespace Engine
