#pragma once
// The device's local notification service: notifications scheduled at a time with an id, which
// the device shows when that time comes, whether the game runs or not. Game code reaches the
// installed one through NotificationServices.
#include <optional>

#include "engine/events/Event.h"
#include "engine/json/DateTime.h"
#include "engine/platform/NotificationRecord.h"
#include "engine/tasks/Task.h"

namespace Engine {

class INotificationService {
public:
    virtual ~INotificationService() = default;

    // Sets the channel new notifications are posted on. Safe to call again.
    virtual void Initialize(const NotificationChannel& channel) = 0;
    // Completes with whether the player allows notifications; it may wait for the player.
    virtual Task<bool> RequestPermission() = 0;
    // Schedules a copy at `deliveryTime` (a local or unspecified time is taken as local, a UTC
    // time as UTC) and returns its id: the record's own, or a new one when it has none.
    // A record with the id of one already scheduled replaces it.
    virtual int Schedule(const NotificationRecord& record, DateTime deliveryTime) = 0;
    virtual void Cancel(int id) = 0;
    virtual void Dismiss(int id) = 0;
    virtual void CancelAll() = 0;
    virtual void DismissAll() = 0;
    virtual void ClearBadge() = 0;
    // The last notification the player responded to (tapped), if any.
    virtual std::optional<NotificationRecord> LastRespondedNotification() = 0;
    // Shows the notifications that fell due, raising `received` for each; called every frame
    // on the main thread while the game runs.
    virtual void Poll() = 0;

    // A notification fired while the game ran; raised on the main thread.
    Event<const NotificationRecord&> received;
};

} // namespace Engine
