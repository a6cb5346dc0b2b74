#pragma once
// The device notification service of the desktop: the scheduled notifications and the last one
// the player responded to are kept in "device_notifications.json" in the data folder (fire times
// in UTC), so they outlive the game; due ones are shown by the desktop's notification daemon
// over the session bus when one is reachable, and logged otherwise. Permission is granted.
#include <memory>
#include <string>

#include "engine/platform/INotificationService.h"
#include "engine/platform/NotificationSchedule.h"

namespace Engine {

class DesktopNotifier;

class DesktopNotificationService : public INotificationService {
public:
    static constexpr const char* FileName = "device_notifications.json";

    // `folder` empty: the persistent data folder, read when the service is initialised.
    explicit DesktopNotificationService(std::string folder = {});
    ~DesktopNotificationService() override;

    // Reads the file and shows, without reporting them, the notifications that fell due while
    // the game was not running.
    void Initialize(const NotificationChannel& channel) override;
    Task<bool> RequestPermission() override;
    int Schedule(const NotificationRecord& record, DateTime deliveryTime) override;
    void Cancel(int id) override;
    void Dismiss(int id) override;
    void CancelAll() override;
    void DismissAll() override;
    void ClearBadge() override;
    std::optional<NotificationRecord> LastRespondedNotification() override;
    void Poll() override;

    const std::vector<ScheduledNotification>& Scheduled() const { return schedule.Entries(); }
    std::string FilePath() const;

private:
    void Load();
    void Save();
    void Show(const ScheduledNotification& notification);
    void OnResponded(const NotificationRecord& record);

    std::string folder;
    NotificationChannel channel;
    NotificationSchedule schedule;
    std::optional<NotificationRecord> lastResponded;
    std::unique_ptr<DesktopNotifier> notifier;
    bool loaded = false;
};

} // namespace Engine
