#include "engine/platform/DesktopNotificationService.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/DesktopNotifier.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace Engine {

namespace {

Json RecordToJson(const NotificationRecord& record) {
    Json json = Json::object();
    json["id"] = record.id ? Json(*record.id) : Json(nullptr);
    json["title"] = record.title;
    json["text"] = record.text;
    json["data"] = record.data;
    json["badgeNumber"] = record.badgeNumber;
    json["showInForeground"] = record.showInForeground;
    json["channelId"] = record.channelId;
    return json;
}

// Throws on a record of the wrong shape; the caller refuses the whole file then.
NotificationRecord RecordFromJson(const Json& json) {
    NotificationRecord record;
    const Json& id = json.at("id");
    if (!id.is_null()) record.id = id.get<int>();
    record.title = json.at("title").get<std::string>();
    record.text = json.at("text").get<std::string>();
    record.data = json.at("data").get<std::string>();
    record.badgeNumber = json.at("badgeNumber").get<int>();
    record.showInForeground = json.at("showInForeground").get<bool>();
    record.channelId = json.at("channelId").get<std::string>();
    return record;
}

} // namespace

DesktopNotificationService::DesktopNotificationService(std::string dataFolder) : folder(std::move(dataFolder)) {}

DesktopNotificationService::~DesktopNotificationService() = default;

std::string DesktopNotificationService::FilePath() const {
    return Paths::Combine(folder.empty() ? Paths::PersistentDataPath() : folder, FileName);
}

void DesktopNotificationService::Initialize(const NotificationChannel& value) {
    channel = value;
    if (!notifier) {
        notifier = std::make_unique<DesktopNotifier>(channel.name.empty() ? "Quellor" : channel.name,
                                                     [this](const NotificationRecord& record) { OnResponded(record); });
    }
    if (loaded) return;
    Load();
    loaded = true;
    // What fell due while the game was away is shown now, as the device would have shown it then.
    const auto missed = schedule.TakeDue(DateTime::UtcNow());
    for (const auto& notification : missed) Show(notification);
    if (!missed.empty()) Save();
}

Task<bool> DesktopNotificationService::RequestPermission() { return FromResult(true); }

int DesktopNotificationService::Schedule(const NotificationRecord& record, DateTime deliveryTime) {
    NotificationRecord copy = record;
    if (copy.channelId.empty()) copy.channelId = channel.id;
    const int id = schedule.Add(copy, deliveryTime.ToUniversalTime());
    Save();
    return id;
}

void DesktopNotificationService::Cancel(int id) {
    if (schedule.Remove(id)) Save();
}

void DesktopNotificationService::Dismiss(int id) {
    if (notifier) notifier->Close(id);
}

void DesktopNotificationService::CancelAll() {
    schedule.Clear();
    Save();
}

void DesktopNotificationService::DismissAll() {
    if (notifier) notifier->CloseAll();
}

// The desktop shows no badge on the game's icon.
void DesktopNotificationService::ClearBadge() {}

std::optional<NotificationRecord> DesktopNotificationService::LastRespondedNotification() { return lastResponded; }

void DesktopNotificationService::Poll() {
    if (notifier) notifier->Pump();
    auto due = schedule.TakeDue(DateTime::UtcNow());
    if (due.empty()) return;
    Save();
    for (const auto& notification : due) {
        Show(notification);
        received.Raise(notification.record);
    }
}

void DesktopNotificationService::Show(const ScheduledNotification& notification) {
    if (notifier && notifier->Show(notification.record)) return;
    Log::Info("Notification " + std::to_string(*notification.record.id) + ": " + notification.record.title + " - " +
              notification.record.text);
}

void DesktopNotificationService::OnResponded(const NotificationRecord& record) {
    lastResponded = record;
    Save();
}

void DesktopNotificationService::Load() {
    const std::string path = FilePath();
    const FileReadResult file = Files::ReadAllBytes(path);
    if (file.status == FileStatus::NotFound) return;
    if (!file.Ok()) {
        Log::Warning("Notifications: cannot read " + path + ": " + file.error);
        return;
    }
    std::string parseError;
    const std::optional<Json> json = ParseJson(file.data, &parseError);
    try {
        if (!json || !json->is_object()) throw std::runtime_error(json ? "not an object" : parseError);
        std::vector<ScheduledNotification> entries;
        for (const Json& entry : json->at("scheduled")) {
            ScheduledNotification notification{RecordFromJson(entry.at("record")), {}};
            const auto fireTime = DateTime::ParseIso8601(entry.at("fireTimeUtc").get<std::string>());
            if (!notification.record.id || !fireTime || fireTime->Kind() != DateTimeKind::Utc)
                throw std::runtime_error("a scheduled notification without an id or a UTC fire time");
            notification.fireTimeUtc = *fireTime;
            entries.push_back(std::move(notification));
        }
        const Json& last = json->at("lastResponded");
        std::optional<NotificationRecord> responded;
        if (!last.is_null()) responded = RecordFromJson(last);
        schedule.Assign(std::move(entries));
        lastResponded = std::move(responded);
    } catch (const std::exception& e) {
        Log::Warning("Notifications: " + path + " is malformed and was ignored: " + e.what());
    }
}

void DesktopNotificationService::Save() {
    Json scheduled = Json::array();
    for (const auto& entry : schedule.Entries()) {
        Json json = Json::object();
        json["record"] = RecordToJson(entry.record);
        json["fireTimeUtc"] = entry.fireTimeUtc.ToString("o");
        scheduled.push_back(std::move(json));
    }
    Json root = Json::object();
    root["scheduled"] = std::move(scheduled);
    root["lastResponded"] = lastResponded ? RecordToJson(*lastResponded) : Json(nullptr);
    std::string error;
    if (!Files::WriteAllBytesAtomic(FilePath(), DumpJson(root, 2), &error))
        Log::Warning("Notifications: cannot write " + FilePath() + ": " + error);
}

} // namespace Engine
