#include "game/menu/DateTimeUtils.h"

#include <cctype>
#include <optional>

namespace Quellor::Game {

namespace {

constexpr std::string_view DateFormat = "yyyy-MM-ddTHH:mm:ss.fffK";

// The fixed part "yyyy-MM-ddTHH:mm:ss.fff": digits where the pattern has a letter, the separators
// exactly. The culture-free check is what keeps a device locale from changing the accepted texts.
bool MatchesFixedPart(std::string_view text) {
    constexpr std::string_view shape = "dddd-dd-ddTdd:dd:dd.ddd";
    if (text.size() < shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] == 'd') {
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        } else if (text[i] != shape[i]) {
            return false;
        }
    }
    return true;
}

bool IsZone(std::string_view zone) {
    if (zone.empty() || zone == "Z") return true;
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':') return false;
    for (std::size_t i : {1u, 2u, 4u, 5u})
        if (!std::isdigit(static_cast<unsigned char>(zone[i]))) return false;
    return true;
}

} // namespace

Engine::DateTime DateTimeUtils::GetUtcStartTime() {
    return Engine::DateTime(1970, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc);
}

std::string DateTimeUtils::ConvertDateToString(Engine::DateTime date) {
    return date.ToUniversalTime().ToString(DateFormat);
}

Engine::DateTime DateTimeUtils::ParseDate(std::string_view dateStr) {
    constexpr std::size_t fixedLength = 23;
    if (!MatchesFixedPart(dateStr) || !IsZone(dateStr.substr(fixedLength))) return GetUtcStartTime();
    std::optional<Engine::DateTime> parsed;
    try {
        parsed = Engine::DateTime::ParseIso8601(dateStr);
    } catch (const std::exception&) {
        parsed.reset();
    }
    if (!parsed) return GetUtcStartTime();
    // No zone: the text is taken as it stands, as an exact parse adjusting to universal time does.
    if (parsed->Kind() == Engine::DateTimeKind::Unspecified) return *parsed;
    return parsed->ToUniversalTime();
}

std::int64_t DateTimeUtils::DateToTimestamp(Engine::DateTime date) { return date.ToUnixTimeSeconds(); }

std::string DateTimeUtils::TimespanToString(Engine::TimeSpan remaining) {
    const int days = remaining.Days();
    const int hours = remaining.Hours();
    const int minutes = remaining.Minutes();
    std::string text;
    if (days > 0) text += std::to_string(days) + "d ";
    if (hours > 0 || days > 0) text += std::to_string(hours) + "h ";
    if (minutes > 0 || hours > 0 || days > 0) text += std::to_string(minutes) + "min ";
    text += std::to_string(remaining.Seconds()) + "s";
    return text;
}

} // namespace Quellor::Game
