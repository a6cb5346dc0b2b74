#pragma once
// The daily reminders: seven notifications at the configured time of day, one for each of the
// next seven reminder days, all carrying the pair of texts chosen by today's day of the year.
// The notification system makes one at the end of its initialisation; the constructor does it all.
#include <string>
#include <vector>

namespace Quellor::Game {

class NotificationSystem;
struct DailyNotificationsConfig;

class DailyNotificationController {
public:
    struct DailyNotification {
        std::string title;
        std::string body;
    };

    // The id of the first reminder; the seven have consecutive ids in date order.
    static constexpr int DailyNotificationId = 11000;
    static constexpr int ReminderCount = 7;

    // Without a config (or with no texts) nothing is scheduled, with a logged warning.
    DailyNotificationController(NotificationSystem& system, const DailyNotificationsConfig* config);

    // Replaces the reminders already queued under the reminder ids (a set saved before a trip to
    // the background or by the last run) and marks the new ones Reschedule, so that returning to
    // the game queues them again.
    void SetupDailyNotification();

    std::vector<DailyNotification> dailyNotifications;

private:
    NotificationSystem& system;
    int hour = 12;
    int minute = 30;
};

} // namespace Quellor::Game
