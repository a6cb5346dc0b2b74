#include "engine/platform/DesktopNotifier.h"

#include <cstdlib>

#include <libnotify/notify.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace Engine {

struct DesktopNotifier::Shown {
    DesktopNotifier* owner = nullptr;
    NotificationRecord record;
    NotifyNotification* notification = nullptr;
};

namespace {

// Only a bus that already exists: asking GLib to find one may start a daemon or wait on X11.
bool SessionBusExists() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address != nullptr && *address != '\0') return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime != nullptr && *runtime != '\0' && Files::Exists(Paths::Combine(runtime, "bus"));
}

void OnAction(NotifyNotification*, char*, gpointer data) {
    auto* shown = static_cast<DesktopNotifier::Shown*>(data);
    shown->owner->Responded(*shown->record.id);
}

void OnClosed(NotifyNotification*, gpointer data) {
    auto* shown = static_cast<DesktopNotifier::Shown*>(data);
    shown->owner->Closed(*shown->record.id);
}

void Release(DesktopNotifier::Shown* shown) {
    g_signal_handlers_disconnect_by_data(shown->notification, shown);
    g_object_unref(shown->notification);
    delete shown;
}

} // namespace

DesktopNotifier::DesktopNotifier(std::string appName, std::function<void(const NotificationRecord&)> responded)
    : onResponded(std::move(responded)) {
    if (!SessionBusExists()) {
        Log::Info("Notifications: no session bus; notifications are logged");
        return;
    }
    if (!notify_is_initted() && !notify_init(appName.c_str())) {
        Log::Warning("Notifications: the desktop notification library did not start; notifications are logged");
        return;
    }
    char* name = nullptr;
    char* vendor = nullptr;
    char* version = nullptr;
    char* specVersion = nullptr;
    if (!notify_get_server_info(&name, &vendor, &version, &specVersion)) {
        Log::Info("Notifications: no notification daemon on the session bus; notifications are logged");
        return;
    }
    g_free(name);
    g_free(vendor);
    g_free(version);
    g_free(specVersion);
    available = true;
}

DesktopNotifier::~DesktopNotifier() {
    for (auto& [id, shown] : shown) Release(shown);
}

bool DesktopNotifier::Show(const NotificationRecord& record) {
    if (!available || !record.id) return false;
    Close(*record.id);
    auto* entry = new Shown{this, record, notify_notification_new(record.title.c_str(), record.text.c_str(), nullptr)};
    // The daemon calls the default action when the player clicks the notification itself.
    notify_notification_add_action(entry->notification, "default", "Open", OnAction, entry, nullptr);
    g_signal_connect(entry->notification, "closed", G_CALLBACK(OnClosed), entry);
    GError* error = nullptr;
    if (!notify_notification_show(entry->notification, &error)) {
        Log::Warning(std::string("Notifications: the daemon refused a notification: ") +
                     (error != nullptr ? error->message : "unknown error"));
        if (error != nullptr) g_error_free(error);
        Release(entry);
        return false;
    }
    shown[*record.id] = entry;
    return true;
}

void DesktopNotifier::Close(int id) {
    const auto it = shown.find(id);
    if (it == shown.end()) return;
    notify_notification_close(it->second->notification, nullptr);
    Release(it->second);
    shown.erase(it);
}

void DesktopNotifier::CloseAll() {
    while (!shown.empty()) Close(shown.begin()->first);
}

void DesktopNotifier::Pump() {
    if (!available) return;
    // Bounded, so a chatty bus never holds up the frame.
    for (int i = 0; i < 16 && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
}

void DesktopNotifier::Responded(int id) {
    const auto it = shown.find(id);
    if (it != shown.end() && onResponded) onResponded(it->second->record);
}

void DesktopNotifier::Closed(int id) {
    const auto it = shown.find(id);
    if (it == shown.end()) return;
    Release(it->second);
    shown.erase(it);
}

} // namespace Engine
