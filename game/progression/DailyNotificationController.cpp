#include "game/progression/DailyNotificationController.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/content/DailyNotificationsConfig.h"
#include "game/progression/NotificationSystem.h"

namespace Quellor::Game {

DailyNotificationController::DailyNotificationController(NotificationSystem& notificationSystem,
                                                         const DailyNotificationsConfig* config)
    : system(notificationSystem) {
    if (config != nullptr) {
        hour = config->hour;
        minute = config->minute;
        for (const auto& text : config->notifications) dailyNotifications.push_back({text.title, text.body});
    }
    SetupDailyNotification();
}

void DailyNotificationController::SetupDailyNotification() {
    if (dailyNotifications.empty()) {
        Engine::Log::Warning("DailyNotificationController: no reminder texts; no daily reminders are scheduled");
        return;
    }
    try {
        const Engine::DateTime now = Engine::DateTime::Now();
        const Engine::DateTime base = now.Date().Add(Engine::TimeSpan(0, hour, minute, 0));
        // From the reminder's hour on, today is skipped (also in the minutes before the reminder).
        const int firstDay = now.Hour() >= hour ? 1 : 0;
        const DailyNotification& pair = dailyNotifications[static_cast<std::size_t>(now.DayOfYear()) % dailyNotifications.size()];
        for (int i = 0; i < ReminderCount; ++i) {
            const int id = DailyNotificationId + i;
            system.CancelNotification(id);
            auto notification = system.CreateNotification();
            if (!notification) return;
            notification->SetId(id);
            notification->SetTitle(pair.title);
            notification->SetBody(pair.body);
            if (auto pending = system.ScheduleNotification(notification, base.AddDays(firstDay + i))) pending->Reschedule = true;
        }
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Exception in DailyNotificationController.SetupDailyNotification: ") + e.what());
    }
}

} // namespace Quellor::Game
