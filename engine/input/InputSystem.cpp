#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Gestures.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

namespace {

InputSystem* currentSystem = nullptr;
// Presses closer together than this, at about the same place, count up a touch's tapCount.
constexpr float MultiTapSeconds = 0.3f;

bool IsTransition(InputEventType t) {
    switch (t) {
    case InputEventType::TouchDown:
    case InputEventType::TouchUp:
    case InputEventType::TouchCancel:
    case InputEventType::MouseDown:
    case InputEventType::MouseUp:
    case InputEventType::KeyDown:
    case InputEventType::KeyUp: return true;
    default: return false;
    }
}

// What a press and a release must not share a frame on: one finger, the mouse, one key.
long long EntityOf(const InputEvent& e) {
    constexpr long long Stride = 1LL << 32;
    switch (e.type) {
    case InputEventType::TouchDown:
    case InputEventType::TouchMove:
    case InputEventType::TouchUp:
    case InputEventType::TouchCancel: return Stride + e.id;
    case InputEventType::MouseMove:
    case InputEventType::MouseDown:
    case InputEventType::MouseUp:
    case InputEventType::MouseScroll: return 2 * Stride;
    case InputEventType::KeyDown:
    case InputEventType::KeyUp: return 3 * Stride + static_cast<long long>(e.key);
    case InputEventType::Text: return -1;
    }
    return -1;
}

bool IsOver(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

} // namespace

InputSystem::InputSystem(IInputSource* s) : source(s), app(Application::Current()) {
    if (app != nullptr) app->AddSystem(this);
    currentSystem = this;
    Gestures::Reset();
}

InputSystem::~InputSystem() {
    if (app != nullptr && Application::Current() == app) app->RemoveSystem(this);
    if (currentSystem == this) {
        currentSystem = nullptr;
        Gestures::Reset();
    }
}

InputSystem* InputSystem::Current() {
    if (currentSystem == nullptr || currentSystem->app != Application::Current()) return nullptr;
    return currentSystem;
}

InputSystem::TouchRecord* InputSystem::FindTouch(int id) {
    for (auto& t : touches)
        if (t.touch.fingerId == id && !IsOver(t.touch.phase)) return &t;
    return nullptr;
}

const InputSystem::TouchRecord* InputSystem::FindTouch(int id) const { return const_cast<InputSystem*>(this)->FindTouch(id); }

void InputSystem::BeginFrame() {
    touches.erase(std::remove_if(touches.begin(), touches.end(), [](const TouchRecord& t) { return IsOver(t.touch.phase); }),
                  touches.end());
    for (auto& t : touches) {
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = Vector2::Zero();
        t.touch.deltaTime = Time::unscaledDeltaTime();
    }
    realDown = {};
    realUp = {};
    scroll = Vector2::Zero();
    keysDown.clear();
    keysUp.clear();
    edits.clear();
    typed.clear();
}

void InputSystem::OnInputStage() {
    BeginFrame();
    std::vector<InputEvent> events;
    events.swap(deferred);
    if (source != nullptr) source->PollEvents(events);
    std::set<long long> transitioned, deferring;
    for (auto& e : events) {
        long long entity = EntityOf(e);
        if (entity >= 0 && deferring.count(entity) != 0) {
            deferred.push_back(std::move(e));
            continue;
        }
        bool transition = IsTransition(e.type);
        if (transition && transitioned.count(entity) != 0) {
            deferring.insert(entity);
            deferred.push_back(std::move(e));
            continue;
        }
        Apply(e);
        if (transition) transitioned.insert(entity);
    }
    ApplyTouchMouse();
    FeedEventSystem();
    FeedGestures();
}

void InputSystem::Apply(const InputEvent& e) {
    float now = Time::unscaledTime();
    switch (e.type) {
    case InputEventType::TouchDown: {
        if (TouchRecord* existing = FindTouch(e.id)) {
            existing->touch.deltaPosition += e.position - existing->touch.position;
            existing->touch.position = e.position;
            break;
        }
        if (!Input::multiTouchEnabled() &&
            std::any_of(touches.begin(), touches.end(), [](const TouchRecord& t) { return !IsOver(t.touch.phase); })) {
            ignoredTouches.insert(e.id);
            break;
        }
        TouchRecord r;
        r.touch.fingerId = e.id;
        r.touch.position = r.touch.rawPosition = e.position;
        r.touch.phase = TouchPhase::Began;
        r.touch.deltaTime = Time::unscaledDeltaTime();
        r.beganTime = now;
        bool follows = hasLastRelease && now - lastReleaseTime <= MultiTapSeconds &&
                       Vector2::Distance(e.position, lastReleasePosition) < Gestures::SwipeThresholdPixels();
        r.touch.tapCount = follows ? lastReleaseTapCount + 1 : 1;
        touches.push_back(r);
        break;
    }
    case InputEventType::TouchMove: {
        TouchRecord* r = ignoredTouches.count(e.id) != 0 ? nullptr : FindTouch(e.id);
        if (r == nullptr) break;
        if (r->touch.phase != TouchPhase::Began) {
            r->touch.deltaPosition += e.position - r->touch.position;
            if (r->touch.deltaPosition.SqrMagnitude() > 0) r->touch.phase = TouchPhase::Moved;
        }
        r->touch.position = e.position;
        break;
    }
    case InputEventType::TouchUp:
    case InputEventType::TouchCancel: {
        if (ignoredTouches.erase(e.id) != 0) break;
        TouchRecord* r = FindTouch(e.id);
        if (r == nullptr) break;
        r->touch.deltaPosition += e.position - r->touch.position;
        r->touch.position = e.position;
        r->touch.phase = e.type == InputEventType::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        // Only a quick press starts or continues a run of taps.
        hasLastRelease = now - r->beganTime <= MultiTapSeconds;
        lastReleaseTime = now;
        lastReleasePosition = e.position;
        lastReleaseTapCount = r->touch.tapCount;
        break;
    }
    case InputEventType::MouseMove:
        mouseSeen = true;
        realMousePos = mousePos = e.position;
        break;
    case InputEventType::MouseDown:
    case InputEventType::MouseUp: {
        mouseSeen = true;
        realMousePos = mousePos = e.position;
        if (e.id < 0 || e.id > 2) break;
        auto b = static_cast<std::size_t>(e.id);
        bool press = e.type == InputEventType::MouseDown;
        if (realHeld[b] == press) break;
        realHeld[b] = press;
        (press ? realDown : realUp)[b] = true;
        break;
    }
    case InputEventType::MouseScroll:
        mouseSeen = true;
        scroll += e.delta;
        break;
    case InputEventType::KeyDown:
    case InputEventType::KeyUp: {
        bool press = e.type == InputEventType::KeyDown;
        std::vector<KeyCode> keys{e.key};
        if (e.key == KeyCode::Back) keys.push_back(KeyCode::Escape);
        for (KeyCode k : keys) {
            if (press && keysHeld.insert(k).second) keysDown.insert(k);
            if (!press && keysHeld.erase(k) != 0) keysUp.insert(k);
        }
        if (press) {
            UIEditEvent edit;
            edit.isKey = true;
            if (e.key == KeyCode::Backspace) edit.key = UIKey::Backspace;
            else if (e.key == KeyCode::Return) edit.key = UIKey::Submit;
            else if (e.key == KeyCode::Escape || e.key == KeyCode::Back) edit.key = UIKey::Cancel;
            else edit.isKey = false;
            if (edit.isKey) edits.push_back(edit);
        }
        break;
    }
    case InputEventType::Text: {
        typed += e.text;
        UIEditEvent edit;
        edit.text = e.text;
        edits.push_back(std::move(edit));
        break;
    }
    }
}

void InputSystem::ApplyTouchMouse() {
    if (primaryTouch != -1 && FindTouch(primaryTouch) == nullptr &&
        std::none_of(touches.begin(), touches.end(), [&](const TouchRecord& t) { return t.touch.fingerId == primaryTouch; }))
        primaryTouch = -1;
    if (primaryTouch == -1) {
        // Only a finger that lands on an empty screen drives the mouse.
        bool othersDown = std::any_of(touches.begin(), touches.end(), [](const TouchRecord& t) {
            return t.touch.phase != TouchPhase::Began && !IsOver(t.touch.phase);
        });
        if (!othersDown)
            for (auto& t : touches)
                if (t.touch.phase == TouchPhase::Began) {
                    primaryTouch = t.touch.fingerId;
                    break;
                }
    }
    bool simDown = false, simUp = false;
    const TouchRecord* primary = nullptr;
    for (auto& t : touches)
        if (t.touch.fingerId == primaryTouch) primary = &t;
    bool simulate = Input::simulateMouseWithTouches();
    if (primary != nullptr) {
        if (primary->touch.phase == TouchPhase::Began) {
            simDown = !simulatedHeld;
            simulatedHeld = true;
        } else if (IsOver(primary->touch.phase)) {
            simUp = simulatedHeld;
            simulatedHeld = false;
        }
    }
    // The mouse stays where the finger left it, until it moves itself.
    if (simulate && primary != nullptr) mousePos = primary->touch.position;
    for (std::size_t b = 0; b < 3; ++b) {
        bool sim = b == 0 && simulate;
        held[b] = realHeld[b] || (sim && simulatedHeld);
        down[b] = realDown[b] || (sim && simDown);
        up[b] = (realUp[b] || (sim && simUp)) && !held[b];
    }
}

void InputSystem::FeedEventSystem() {
    EventSystem* es = EventSystem::current();
    if (es == nullptr) return;
    UIInputFrame frame;
    for (const auto& t : touches) {
        PointerSample s;
        s.pointerId = t.touch.fingerId;
        s.position = t.touch.position;
        s.isTouch = true;
        s.pressedThisFrame = t.touch.phase == TouchPhase::Began;
        s.releasedThisFrame = IsOver(t.touch.phase);
        s.canceled = t.touch.phase == TouchPhase::Canceled;
        s.held = !s.releasedThisFrame;
        frame.pointers.push_back(s);
    }
    if (mouseSeen) {
        for (std::size_t b = 0; b < 3; ++b) {
            if (b != 0 && !realHeld[b] && !realDown[b] && !realUp[b]) continue;
            PointerSample s;
            s.pointerId = -1 - static_cast<int>(b);
            s.button = static_cast<PointerButton>(b);
            s.position = realMousePos;
            if (b == 0) s.scrollDelta = scroll;
            s.pressedThisFrame = realDown[b];
            s.releasedThisFrame = realUp[b];
            s.held = realHeld[b];
            frame.pointers.push_back(s);
        }
    }
    frame.edits = edits;
    es->Process(frame);
}

void InputSystem::FeedGestures() {
    std::vector<Gestures::Sample> samples;
    if (!touches.empty()) {
        for (const auto& t : touches)
            samples.push_back({t.touch.fingerId, t.touch.position, t.touch.phase == TouchPhase::Began, IsOver(t.touch.phase)});
    } else if (mouseSeen && (realHeld[0] || realDown[0] || realUp[0])) {
        samples.push_back({-1, realMousePos, realDown[0], realUp[0]});
    }
    Gestures::ProcessFrame(samples, Time::unscaledDeltaTime(), Time::unscaledTime());
}

} // namespace Engine
