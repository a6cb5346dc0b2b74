#include "game/progression/ReadyNotifications.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/progression/NotificationSystem.h"

namespace Quellor::Game {

namespace {

// The system refuses calls before its start-up has initialised it; a reminder is only a notice,
// so that is logged and the caller goes on.
template <class F>
void WithNotifications(const char* what, F&& call) {
    NotificationSystem* notifications = NotificationSystem::Instance();
    if (notifications == nullptr) return;
    try {
        call(*notifications);
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("ReadyNotifications: ") + what + ": " + e.what());
    }
}

} // namespace

void ReadyNotifications::Schedule(int id, const std::string& title, const std::string& text, Engine::DateTime localTime) {
    WithNotifications("schedule", [&](NotificationSystem& notifications) {
        std::shared_ptr<GameNotification> notification = notifications.CreateNotification();
        if (notification == nullptr) return;
        notification->SetId(id);
        notification->SetTitle(title);
        notification->SetBody(text);
        if (auto pending = notifications.ScheduleNotification(notification, localTime)) pending->Reschedule = true;
    });
}

void ReadyNotifications::Cancel(int id) {
    WithNotifications("cancel", [&](NotificationSystem& notifications) { notifications.CancelNotification(id); });
}

} // namespace Quellor::Game
