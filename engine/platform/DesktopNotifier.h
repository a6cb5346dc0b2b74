#pragma once
// The desktop's notification daemon, reached through libnotify over the session bus: the one
// place that knows libnotify. Without a session bus or a daemon it stays unavailable and shows
// nothing, so headless runs never wait on the bus.
#include <functional>
#include <map>
#include <string>

#include "engine/platform/NotificationRecord.h"

namespace Engine {

class DesktopNotifier {
public:
    // `onResponded` runs, from Pump, when the player clicks a notification shown by this notifier.
    explicit DesktopNotifier(std::string appName, std::function<void(const NotificationRecord&)> onResponded);
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    bool Available() const { return available; }
    // False when nothing could be shown.
    bool Show(const NotificationRecord& record);
    void Close(int id);
    void CloseAll();
    // Handles the daemon's answers (clicks, closes) without blocking.
    void Pump();

    // Called back by the daemon's signals, from Pump.
    struct Shown;
    void Responded(int id);
    void Closed(int id);

private:

    std::function<void(const NotificationRecord&)> onResponded;
    std::map<int, Shown*> shown;
    bool available = false;
};

} // namespace Engine
