#include "engine/cloud/AdServices.h"

#include "engine/cloud/AdSettings.h"
#include "engine/cloud/LocalAdService.h"
#include "engine/core/EngineContext.h"

namespace Engine {

namespace {
// The installed service belongs to the Application, like the engine's other backends.
struct InstalledAdService {
    std::shared_ptr<IAdService> service;
};
std::shared_ptr<IAdService>& Slot() { return EngineContext::Current().Get<InstalledAdService>().service; }
} // namespace

std::shared_ptr<IAdService> AdServices::Current() {
    if (!Slot()) Slot() = std::make_shared<LocalAdService>(AdSettings::Load());
    return Slot();
}

void AdServices::Install(std::shared_ptr<IAdService> service) { Slot() = std::move(service); }

} // namespace Engine
