#pragma once
// The "ready" reminders of chests and brews, through the notification system. They are notices:
// without a notification system, or before it is initialised, nothing is scheduled and the
// caller goes on as if it had been.
#include <string>

#include "engine/json/DateTime.h"

namespace Quellor::Game {

class ReadyNotifications {
public:
    // Schedules notification `id` at `localTime`, kept across a return to the foreground.
    static void Schedule(int id, const std::string& title, const std::string& text, Engine::DateTime localTime);
    static void Cancel(int id);
};

} // namespace Quellor::Game
