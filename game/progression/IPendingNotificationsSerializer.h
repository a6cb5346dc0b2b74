#pragma once
// Where the notification system keeps the notifications to queue again after a trip to the
// background.
#include <optional>

#include "game/progression/PendingNotification.h"

namespace Quellor::Game {

class GameNotificationsPlatform;

class IPendingNotificationsSerializer {
public:
    virtual ~IPendingNotificationsSerializer() = default;
    virtual void Serialize(const PendingNotificationList& notifications) = 0;
    // None when nothing is saved or the saved list cannot be read.
    virtual std::optional<PendingNotificationList> Deserialize(GameNotificationsPlatform& platform) = 0;
};

} // namespace Quellor::Game
