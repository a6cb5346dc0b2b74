#include "engine/platform/NotificationSchedule.h"

#include <algorithm>
#include <set>

namespace Engine {

int NotificationSchedule::Add(const NotificationRecord& record, DateTime fireTimeUtc) {
    ScheduledNotification entry{record, fireTimeUtc.SpecifyKind(DateTimeKind::Utc)};
    if (!entry.record.id) entry.record.id = NextFreeId();
    const int id = *entry.record.id;
    Remove(id);
    entries.push_back(std::move(entry));
    return id;
}

bool NotificationSchedule::Remove(int id) {
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.record.id == id; });
    if (it == entries.end()) return false;
    entries.erase(it);
    return true;
}

std::vector<ScheduledNotification> NotificationSchedule::TakeDue(DateTime nowUtc) {
    std::vector<ScheduledNotification> due;
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->fireTimeUtc <= nowUtc) {
            due.push_back(std::move(*it));
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.fireTimeUtc < b.fireTimeUtc; });
    return due;
}

int NotificationSchedule::NextFreeId() const {
    std::set<int> used;
    for (const auto& e : entries) used.insert(*e.record.id);
    int id = 1;
    while (used.count(id) != 0) ++id;
    return id;
}

} // namespace Engine
