#pragma once
// A notification the notification system holds: queued until the game loses focus, then handed
// to the device; Reschedule keeps it in the pending file across a trip to the background.
#include <memory>
#include <vector>

#include "engine/json/DateTime.h"
#include "game/progression/GameNotification.h"

namespace Quellor::Game {

class PendingNotification {
public:
    // A null notification is refused with std::invalid_argument("notification").
    PendingNotification(std::shared_ptr<GameNotification> notification, Engine::DateTime deliveryTime, bool scheduled);

    // Saved in the pending file and queued again after a return to the foreground.
    bool Reschedule = false;
    // Local time.
    Engine::DateTime DeliveryTime;
    std::shared_ptr<GameNotification> Notification;

    bool Scheduled() const { return scheduled; }
    void Schedule() { scheduled = true; }

private:
    bool scheduled = false;
};

using PendingNotificationList = std::vector<std::shared_ptr<PendingNotification>>;

} // namespace Quellor::Game
