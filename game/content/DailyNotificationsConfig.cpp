/*
 * Reads the reminder time and its texts straight into the caller's config, so a refused value can
 * leave that config partly filled.
 */
#include "game/content/DailyNotificationsConfig.h"

#include "engine/json/AssetReader.h"

namespace Quellor::Game {

void DailyNotificationsConfig::Load(Engine::AssetReader& reader, DailyNotificationsConfig& out) {
    reader.Required("hour", out.hour);
    reader.Required("minute", out.minute);
    if (out.hour < 0 || out.hour > 23) reader.Fail("hour", "must lie from 0 to 23");
    if (out.minute < 0 || out.minute > 59) reader.Fail("minute", "must lie from 0 to 59");
    // The callback appends, so texts of an earlier load have to go first.
    out.notifications.clear();
    reader.Objects("notifications", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& entry, std::size_t) {
        Text text;
        entry.Required("title", text.title);
        entry.Required("body", text.body);
        // Raised on the entry's own reader to place the error at that element; an empty body is
        // accepted.
        if (text.title.empty()) entry.Fail("title", "must not be empty");
        out.notifications.push_back(std::move(text));
    });
}

} // namespace Quellor::Game
