#pragma once
// One notification as the game sees it: a wrapper of the device service's record. Built empty it
// holds the service's default record (no id, shown also while the game is in the foreground).
#include <optional>
#include <string>

#include "engine/platform/NotificationRecord.h"

namespace Quellor::Game {

class GameNotification {
public:
    GameNotification() = default;
    // Holds a copy of the record.
    explicit GameNotification(Engine::NotificationRecord record) : notification(std::move(record)) {}

    std::optional<int> Id() const { return notification.id; }
    void SetId(std::optional<int> value) { notification.id = value; }
    const std::string& Title() const { return notification.title; }
    void SetTitle(std::string value) { notification.title = std::move(value); }
    // The record's text.
    const std::string& Body() const { return notification.text; }
    void SetBody(std::string value) { notification.text = std::move(value); }
    const std::string& Data() const { return notification.data; }
    void SetData(std::string value) { notification.data = std::move(value); }
    int BadgeNumber() const { return notification.badgeNumber; }
    void SetBadgeNumber(int value) { notification.badgeNumber = value; }

    // A copy of the record, as handed to the device.
    Engine::NotificationRecord InternalNotification() const { return notification; }

private:
    Engine::NotificationRecord notification;
};

} // namespace Quellor::Game
