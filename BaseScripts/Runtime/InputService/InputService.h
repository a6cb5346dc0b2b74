#pragma once
// The input service: turns the touch source's finger updates into gesture events (down, up, tap,
// swipe, drag) with screen positions, ignoring touches over the user interface. It keeps no
// gesture state of its own and raises only while someone listens.
#include <vector>

#include "BaseScripts/Runtime/BaseService.h"
#include "BaseScripts/Runtime/InputService/IInputService.h"
#include "engine/events/Subscription.h"

namespace Engine {
class Finger;
}

namespace Tovane::BaseServices::InputServices {

class InputService : public BaseService, public IInputService {
public:
    // Subscribes to the touch source's per-finger update.
    InputService();

    Engine::Event<InputType, const std::vector<Engine::Vector3>&>& OnInputReceived() override { return onInputReceived; }

    // One finger's update: Up, Tap, Down, Swipe (start, current) and, with one finger tracked,
    // Drag (current, start) once it is more than 0.5 scaled units from where it went down.
    void OnFingerUpdate(const Engine::Finger& finger);

private:
    void Raise(InputType type, std::vector<Engine::Vector3> points);

    Engine::Event<InputType, const std::vector<Engine::Vector3>&> onInputReceived;
    Engine::Subscription fingerUpdate;
};

} // namespace Tovane::BaseServices::InputServices
