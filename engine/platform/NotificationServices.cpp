#include "engine/platform/NotificationServices.h"

#include "engine/core/EngineContext.h"
#include "engine/platform/DesktopNotificationService.h"

namespace Engine {

namespace {
// The installed service belongs to the Application, like the engine's other backends.
struct InstalledService {
    std::shared_ptr<INotificationService> service;
};
std::shared_ptr<INotificationService>& Slot() { return EngineContext::Current().Get<InstalledService>().service; }
} // namespace

std::shared_ptr<INotificationService> NotificationServices::Current() {
    if (!Slot()) Slot() = std::make_shared<DesktopNotificationService>();
    return Slot();
}

void NotificationServices::Install(std::shared_ptr<INotificationService> service) { Slot() = std::move(service); }

} // namespace Engine
