#pragma once
// Touch gestures with their screen positions, reported from the touch source's finger updates.
#include <vector>

#include "BaseScripts/Runtime/InputService/InputType.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"

namespace Tovane::BaseServices::InputServices {

class IInputService {
public:
    virtual ~IInputService() = default;

    virtual Engine::Event<InputType, const std::vector<Engine::Vector3>&>& OnInputReceived() = 0;
};

} // namespace Tovane::BaseServices::InputServices
