#pragma once
// A device notification service in memory, for tests: it fires by DateTime's clock (which tests
// set), records what it showed, and lets the test answer the permission request and play the
// player's tap.
#include <vector>

#include "engine/platform/INotificationService.h"
#include "engine/platform/NotificationSchedule.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace Engine {

class NullNotificationService : public INotificationService {
public:
    void Initialize(const NotificationChannel& channel) override;
    // Granted at once, unless HoldPermission was called: then it waits for AnswerPermission.
    Task<bool> RequestPermission() override;
    int Schedule(const NotificationRecord& record, DateTime deliveryTime) override;
    void Cancel(int id) override;
    void Dismiss(int id) override;
    void CancelAll() override;
    void DismissAll() override;
    void ClearBadge() override;
    std::optional<NotificationRecord> LastRespondedNotification() override;
    void Poll() override;

    void HoldPermission() { holdPermission = true; }
    void AnswerPermission(bool granted);
    // The player taps a shown notification.
    void Respond(const NotificationRecord& record) { lastResponded = record; }

    const NotificationChannel& Channel() const { return channel; }
    const std::vector<ScheduledNotification>& Scheduled() const { return schedule.Entries(); }
    // Everything shown, in the order it fired; Dismiss removes from Displayed only.
    const std::vector<ScheduledNotification>& Delivered() const { return delivered; }
    const std::vector<ScheduledNotification>& Displayed() const { return displayed; }
    int BadgeClears() const { return badgeClears; }
    int PermissionRequests() const { return permissionRequests; }

private:
    NotificationChannel channel;
    NotificationSchedule schedule;
    std::vector<ScheduledNotification> delivered;
    std::vector<ScheduledNotification> displayed;
    std::optional<NotificationRecord> lastResponded;
    bool holdPermission = false;
    TaskCompletionSource<bool> permission;
    int badgeClears = 0;
    int permissionRequests = 0;
};

} // namespace Engine
