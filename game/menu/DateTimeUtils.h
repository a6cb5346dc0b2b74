#pragma once
// Date helpers of the menus: the Unix epoch, date texts in one fixed invariant form, Unix seconds,
// and the countdown texts of chest timers and daily deals ("1d 0h 0min 5s").
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/DateTime.h"
#include "engine/json/TimeSpan.h"

namespace Quellor::Game {

class DateTimeUtils {
public:
    // 1970-01-01 00:00:00 UTC.
    static Engine::DateTime GetUtcStartTime();
    // The date in universal time as "yyyy-MM-ddTHH:mm:ss.fffK" ("...Z"), whatever the locale.
    static std::string ConvertDateToString(Engine::DateTime date);
    // Reads exactly the form ConvertDateToString writes (a "+hh:mm" offset or no zone also
    // accepted) and returns it in universal time; anything else gives the epoch. Never throws.
    static Engine::DateTime ParseDate(std::string_view dateStr);
    // Whole Unix seconds, the fraction dropped; a local or unspecified date is read as local time.
    static std::int64_t DateToTimestamp(Engine::DateTime date);
    // "{d}d {h}h {m}min {s}s", leading zero parts left out; callers replace spans <= 0 themselves.
    static std::string TimespanToString(Engine::TimeSpan remaining);
};

} // namespace Quellor::Game
