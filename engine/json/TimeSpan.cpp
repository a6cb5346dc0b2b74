#include "engine/json/TimeSpan.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace Engine {

namespace {

TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan: NaN");
    const double ticks = value * static_cast<double>(ticksPerUnit);
    // 2^63 is the first double past the range.
    if (!(std::fabs(ticks) < 9223372036854775808.0)) throw std::out_of_range("TimeSpan: value out of range");
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

bool ReadDigits(std::string_view text, std::size_t& i, std::int64_t& value, std::size_t maxDigits) {
    const std::size_t start = i;
    value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - start < maxDigits) {
        value = value * 10 + (text[i] - '0');
        ++i;
    }
    return i > start;
}

} // namespace

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    const long double total = (static_cast<long double>(days) * 86400 + static_cast<long double>(hours) * 3600 +
                               static_cast<long double>(minutes) * 60 + seconds) * 1000 + milliseconds;
    const long double limit = static_cast<long double>(std::numeric_limits<std::int64_t>::max()) / TicksPerMillisecond;
    if (total > limit || total < -limit) throw std::out_of_range("TimeSpan: value out of range");
    ticks = ((static_cast<std::int64_t>(days) * 86400 + static_cast<std::int64_t>(hours) * 3600 +
              static_cast<std::int64_t>(minutes) * 60 + seconds) * 1000 + milliseconds) * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, TicksPerMillisecond); }

std::string TimeSpan::ToString() const {
    // Work on the magnitude unsigned so the most negative span prints too.
    const std::uint64_t magnitude = ticks < 0 ? ~static_cast<std::uint64_t>(ticks) + 1 : static_cast<std::uint64_t>(ticks);
    const std::uint64_t days = magnitude / TicksPerDay;
    const std::uint64_t rest = magnitude % TicksPerDay;
    char buffer[64];
    int length = std::snprintf(buffer, sizeof buffer, "%s", ticks < 0 ? "-" : "");
    if (days != 0) length += std::snprintf(buffer + length, sizeof buffer - static_cast<std::size_t>(length), "%llu.", static_cast<unsigned long long>(days));
    length += std::snprintf(buffer + length, sizeof buffer - static_cast<std::size_t>(length), "%02llu:%02llu:%02llu",
                            static_cast<unsigned long long>(rest / TicksPerHour), static_cast<unsigned long long>(rest / TicksPerMinute % 60),
                            static_cast<unsigned long long>(rest / TicksPerSecond % 60));
    if (const std::uint64_t fraction = rest % TicksPerSecond; fraction != 0) {
        std::snprintf(buffer + length, sizeof buffer - static_cast<std::size_t>(length), ".%07llu", static_cast<unsigned long long>(fraction));
    }
    return buffer;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (negative) ++i;

    std::int64_t first = 0;
    if (!ReadDigits(text, i, first, 8)) return std::nullopt;
    std::int64_t days = 0;
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    std::int64_t fraction = 0;
    if (i == text.size()) {
        days = first;
    } else {
        if (text[i] == '.') {
            days = first;
            ++i;
            if (!ReadDigits(text, i, hours, 2)) return std::nullopt;
        } else {
            hours = first;
        }
        if (i >= text.size() || text[i] != ':') return std::nullopt;
        ++i;
        if (!ReadDigits(text, i, minutes, 2)) return std::nullopt;
        if (i < text.size() && text[i] == ':') {
            ++i;
            if (!ReadDigits(text, i, seconds, 2)) return std::nullopt;
            if (i < text.size() && text[i] == '.') {
                ++i;
                const std::size_t start = i;
                if (!ReadDigits(text, i, fraction, 7)) return std::nullopt;
                for (std::size_t n = i - start; n < 7; ++n) fraction *= 10;
            }
        }
        if (i != text.size() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    }
    // TimeSpan's largest day count; past it even the unsigned sum below could wrap.
    if (days > 10'675'199) return std::nullopt;
    const std::uint64_t total = static_cast<std::uint64_t>(days) * TicksPerDay + static_cast<std::uint64_t>(hours * TicksPerHour + minutes * TicksPerMinute +
                                                                                                        seconds * TicksPerSecond + fraction);
    if (total > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    const auto signedTotal = static_cast<std::int64_t>(total);
    return TimeSpan(negative ? -signedTotal : signedTotal);
}

} // namespace Engine
