#include "engine/platform/NullNotificationService.h"

#include <algorithm>

namespace Engine {

void NullNotificationService::Initialize(const NotificationChannel& value) { channel = value; }

Task<bool> NullNotificationService::RequestPermission() {
    ++permissionRequests;
    if (!holdPermission) return FromResult(true);
    return permission.GetTask();
}

void NullNotificationService::AnswerPermission(bool granted) {
    holdPermission = false;
    permission.TrySetResult(granted);
}

int NullNotificationService::Schedule(const NotificationRecord& record, DateTime deliveryTime) {
    NotificationRecord copy = record;
    if (copy.channelId.empty()) copy.channelId = channel.id;
    return schedule.Add(copy, deliveryTime.ToUniversalTime());
}

void NullNotificationService::Cancel(int id) { schedule.Remove(id); }

void NullNotificationService::Dismiss(int id) {
    std::erase_if(displayed, [&](const auto& e) { return e.record.id == id; });
}

void NullNotificationService::CancelAll() { schedule.Clear(); }

void NullNotificationService::DismissAll() { displayed.clear(); }

void NullNotificationService::ClearBadge() { ++badgeClears; }

std::optional<NotificationRecord> NullNotificationService::LastRespondedNotification() { return lastResponded; }

void NullNotificationService::Poll() {
    for (ScheduledNotification& due : schedule.TakeDue(DateTime::UtcNow())) {
        delivered.push_back(due);
        displayed.push_back(due);
        received.Raise(due.record);
    }
}

} // namespace Engine
