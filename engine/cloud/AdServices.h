#pragma once
// The current Application's ad service: the local backend (with the ad settings) unless a test
// installs another.
#include <memory>

#include "engine/cloud/IAdService.h"

namespace Engine {

class AdServices {
public:
    static std::shared_ptr<IAdService> Current();
    // Null makes the next use build the local backend again.
    static void Install(std::shared_ptr<IAdService> service);
};

} // namespace Engine
