#pragma once
// The pending-notifications file: a version byte, a count, then per entry an optional id, title,
// body, data, badge and the delivery time as local ticks; little-endian numbers, strings with a
// 7-bit length prefix. Written atomically; a malformed file is refused whole.
#include <cstdint>
#include <string>

#include "game/progression/IPendingNotificationsSerializer.h"

namespace Quellor::Game {

class DefaultSerializer : public IPendingNotificationsSerializer {
public:
    static constexpr std::uint8_t Version = 1;

    explicit DefaultSerializer(std::string filename) : filename(std::move(filename)) {}

    void Serialize(const PendingNotificationList& notifications) override;
    // None without a file, on a read error (logged) and for a malformed file (a logged warning).
    std::optional<PendingNotificationList> Deserialize(GameNotificationsPlatform& platform) override;

    const std::string& Filename() const { return filename; }

private:
    std::string filename;
};

} // namespace Quellor::Game
