#pragma once
// Local notifications, queued: while the game is in the foreground new notifications are only
// kept pending; when it loses focus they are handed to the device and those marked Reschedule
// are saved to "notifications.bin"; when it comes back the device's copies are cancelled and the
// saved ones are queued again. The scene's single instance; chests, potions and the daily
// reminders schedule through it.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/SingletonComponent.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/json/TimeSpan.h"
#include "engine/platform/INotificationService.h"
#include "engine/tasks/Task.h"
#include "game/progression/GameNotificationsPlatform.h"
#include "game/progression/IPendingNotificationsSerializer.h"
#include "game/progression/PendingNotification.h"

namespace Quellor::Game {

struct DailyNotificationsConfig;

class NotificationSystem : public Engine::SingletonComponent<NotificationSystem> {
public:
    enum class OperatingMode {
        NoQueue = 0,
        Queue = 1,
        ClearOnForegrounding = 2,
        QueueAndClear = 3,
        RescheduleAfterClearing = 4,
        QueueClearAndReschedule = 7,
    };

    static constexpr const char* DefaultFilename = "notifications.bin";
    // Queued notifications due sooner than this when focus is lost are dropped.
    static constexpr Engine::TimeSpan MinimumNotificationTime = Engine::TimeSpan(2 * Engine::TimeSpan::TicksPerSecond);

    OperatingMode mode = OperatingMode::QueueClearAndReschedule;
    bool autoBadging = true;
    // Last focus state.
    bool inForeground = true;
    // The reminder texts and time, set by the scene builder; without them no reminders are made.
    const DailyNotificationsConfig* dailyNotificationsConfig = nullptr;
    // The device service the platform opens; the installed one when null. Set before Initialize.
    std::shared_ptr<Engine::INotificationService> deviceService;

    // A pending notification arrived while the game is in the foreground.
    Engine::Event<std::shared_ptr<PendingNotification>> LocalNotificationDelivered;
    // A queued notification's time passed before it was scheduled.
    Engine::Event<std::shared_ptr<PendingNotification>> LocalNotificationExpired;

    OperatingMode Mode() const { return mode; }
    bool AutoBadging() const { return autoBadging; }
    bool Initialized() const { return initialized; }
    // Null before Initialize.
    GameNotificationsPlatform* Platform() const { return platform.get(); }
    // Empty before Initialize.
    const PendingNotificationList& PendingNotifications() const { return pendingNotifications; }
    IPendingNotificationsSerializer* Serializer() const { return serializer.get(); }
    // Set before Initialize to keep the pending list elsewhere than "notifications.bin".
    void SetSerializer(std::shared_ptr<IPendingNotificationsSerializer> value) { serializer = std::move(value); }

    // Opens the device, waits for the permission answer, queues the saved notifications again and
    // makes the daily reminders. A second call is refused (logged, and the task fails with
    // std::logic_error "NotificationsManager already initialized.").
    Engine::Task<> Initialize();

    // Every call below fails with std::logic_error "Must call Initialize() first." before Initialize.
    // Null without a platform.
    std::shared_ptr<GameNotification> CreateNotification();
    // Queues the notification (or, without the queue bit, schedules it at once) and returns its
    // pending entry, on which callers set Reschedule themselves. A UTC time is taken to local
    // time, an unspecified one as local. Null for a null notification or without a platform.
    std::shared_ptr<PendingNotification> ScheduleNotification(std::shared_ptr<GameNotification> notification,
                                                              Engine::DateTime deliveryTime);
    // Cancels the device's copy and drops the first pending entry with that id.
    void CancelNotification(int notificationId);
    void CancelAllNotifications();
    void DismissNotification(int notificationId);
    void DismissAllNotifications();
    // The platform's last tapped notification, or null.
    std::shared_ptr<GameNotification> GetLastNotification();

    // The application's focus change; ignored before Initialize.
    void OnApplicationFocus(bool hasFocus);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RequireInitialized() const;
    void OnFocusLost();
    void OnForegrounding();
    void OnNotificationReceived(const std::shared_ptr<GameNotification>& notification);
    bool HasMode(OperatingMode flag) const;

    bool initialized = false;
    // Set once the first foregrounding has read the pending file: until then the file is not
    // written, so a focus loss during the permission request cannot wipe the saved list.
    bool savedListRead = false;
    std::unique_ptr<GameNotificationsPlatform> platform;
    std::shared_ptr<IPendingNotificationsSerializer> serializer;
    PendingNotificationList pendingNotifications;
    Engine::Subscription focusSubscription;
    Engine::Subscription receivedSubscription;
};

} // namespace Quellor::Game
