#pragma once
// What the device's notification service holds: one notification's record, the channel it is
// posted on, and a scheduled record with its fire time.
#include <optional>
#include <string>

#include "engine/json/DateTime.h"

namespace Engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct NotificationRecord {
    std::optional<int> id; // none until the service assigns one
    std::string title;
    std::string text;
    std::string data;
    int badgeNumber = 0;
    // Shown even while the game is in the foreground.
    bool showInForeground = true;
    std::string channelId;
};

struct ScheduledNotification {
    NotificationRecord record; // its id is always set
    DateTime fireTimeUtc;
};

} // namespace Engine
