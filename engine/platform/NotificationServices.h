#pragma once
// The installed device notification service: the desktop one (file and desktop daemon) unless
// a test or tool installs another.
#include <memory>

#include "engine/platform/INotificationService.h"

namespace Engine {

class NotificationServices {
public:
    // The installed service; made on first use when none is.
    static std::shared_ptr<INotificationService> Current();
    // Null restores the default.
    static void Install(std::shared_ptr<INotificationService> service);
};

} // namespace Engine
