#pragma once
// The input service. (It listens to the touch source once the engine's touch input exists; until
// then it raises nothing.)
#include <vector>

#include "BaseScripts/Runtime/BaseService.h"
#include "BaseScripts/Runtime/InputService/IInputService.h"

namespace Tovane::BaseServices::InputServices {

class InputService : public BaseService, public IInputService {
public:
    InputService() = default;

    Engine::Event<InputType, const std::vector<Engine::Vector3>&>& OnInputReceived() override { return onInputReceived; }

private:
    Engine::Event<InputType, const std::vector<Engine::Vector3>&> onInputReceived;
};

} // namespace Tovane::BaseServices::InputServices
