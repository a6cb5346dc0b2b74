#pragma once
// The game's thin layer over the device's notification service: it opens the service with the
// game's channel, wraps its records as GameNotification and reports the ones it receives.
// Main thread only.
#include <memory>

#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/platform/INotificationService.h"
#include "engine/tasks/Task.h"
#include "game/progression/GameNotification.h"

namespace Quellor::Game {

class GameNotificationsPlatform {
public:
    // Opens `service` (the installed device service when null) with the channel and listens to it.
    explicit GameNotificationsPlatform(const Engine::NotificationChannel& channel,
                                       std::shared_ptr<Engine::INotificationService> service = nullptr);
    ~GameNotificationsPlatform() { Dispose(); }
    GameNotificationsPlatform(const GameNotificationsPlatform&) = delete;
    GameNotificationsPlatform& operator=(const GameNotificationsPlatform&) = delete;

    // The last notification the player responded to, once GetLastNotificationEnumerate found one.
    std::shared_ptr<GameNotification> lastTappedNotification;
    // A notification the device delivered while the game ran; raised only when it has handlers.
    Engine::Event<std::shared_ptr<GameNotification>> NotificationReceived;

    std::shared_ptr<GameNotification> CreateNotification() const;
    // Schedules a copy once at `deliveryTime` and stores the device's id into the notification.
    // Null is refused with std::invalid_argument("gameNotification").
    void ScheduleNotification(const std::shared_ptr<GameNotification>& gameNotification, Engine::DateTime deliveryTime);
    void CancelNotification(int notificationId);
    void DismissNotification(int notificationId);
    void CancelAllScheduledNotifications();
    void DismissAllDisplayedNotifications();
    // Completes when the device answered, granted or not.
    Engine::Task<bool> RequestNotificationPermission();
    // Asks the device for the last notification the player responded to, a frame later.
    Engine::Task<> GetLastNotificationEnumerate();
    std::shared_ptr<GameNotification> GetLastNotification() const { return lastTappedNotification; }
    // Clears the game's badge.
    void OnForeground();
    void OnBackground() {}
    // Lets the device deliver what fell due; called every frame by the notification system.
    void Poll();
    // Stops listening to the device; safe to call twice.
    void Dispose();

private:
    void OnServiceReceived(const Engine::NotificationRecord& record);

    std::shared_ptr<Engine::INotificationService> service;
    Engine::Subscription receivedSubscription;
};

} // namespace Quellor::Game
