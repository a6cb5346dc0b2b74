#include "engine/platform/NotificationServices.h"

#include "engine/platform/DesktopNotificationService.h"

namespace Engine {

namespace {
std::shared_ptr<INotificationService>& Slot() {
    static std::shared_ptr<INotificationService> service;
    return service;
}
} // namespace

std::shared_ptr<INotificationService> NotificationServices::Current() {
    if (!Slot()) Slot() = std::make_shared<DesktopNotificationService>();
    return Slot();
}

void NotificationServices::Install(std::shared_ptr<INotificationService> service) { Slot() = std::move(service); }

} // namespace Engine
