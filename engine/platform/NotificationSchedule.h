#pragma once
// The scheduled notifications of a device service, in scheduling order, with the id rule both
// backends share: a record keeps its own id, one without gets the lowest unused positive id.
#include <optional>
#include <vector>

#include "engine/platform/NotificationRecord.h"

namespace Engine {

class NotificationSchedule {
public:
    // Replaces an entry with the same id; returns the entry's id.
    int Add(const NotificationRecord& record, DateTime fireTimeUtc);
    bool Remove(int id);
    void Clear() { entries.clear(); }
    // Removes and returns the entries due at `nowUtc`, earliest first.
    std::vector<ScheduledNotification> TakeDue(DateTime nowUtc);

    const std::vector<ScheduledNotification>& Entries() const { return entries; }
    void Assign(std::vector<ScheduledNotification> loaded) { entries = std::move(loaded); }

private:
    int NextFreeId() const;

    std::vector<ScheduledNotification> entries;
};

} // namespace Engine
