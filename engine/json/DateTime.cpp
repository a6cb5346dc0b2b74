#include "engine/json/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>
#include <stdexcept>

namespace Engine {

namespace {

constexpr std::int64_t DaysFrom0001To1970 = 719'162;
constexpr std::int64_t UnixEpochSeconds = DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;

constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
constexpr const char* DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

struct Civil {
    int year;
    int month;
    int day;
};

// Proleptic Gregorian conversions relative to 1970-01-01 (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<std::int64_t>(y - era * 400);
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const auto day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const auto month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (month <= 2)), month, day};
}

Civil CivilOf(std::int64_t ticks) {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay - DaysFrom0001To1970);
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

void CheckTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) throw std::out_of_range("DateTime: value outside 0001-01-01..9999-12-31");
}

// Offset of the process's time zone at a UTC instant.
std::int64_t OffsetAtUtc(std::int64_t utcTicks) {
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(utcTicks, TimeSpan::TicksPerSecond) - UnixEpochSeconds);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

// UTC ticks of a local wall-clock time; mktime settles gaps and overlaps around DST changes.
std::int64_t LocalToUtc(std::int64_t localTicks) {
    const Civil c = CivilOf(localTicks);
    std::tm local{};
    local.tm_year = c.year - 1900;
    local.tm_mon = c.month - 1;
    local.tm_mday = c.day;
    local.tm_hour = static_cast<int>(localTicks / TimeSpan::TicksPerHour % 24);
    local.tm_min = static_cast<int>(localTicks / TimeSpan::TicksPerMinute % 60);
    local.tm_sec = static_cast<int>(localTicks / TimeSpan::TicksPerSecond % 60);
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return localTicks - OffsetAtUtc(localTicks);
    return (static_cast<std::int64_t>(seconds) + UnixEpochSeconds) * TimeSpan::TicksPerSecond + localTicks % TimeSpan::TicksPerSecond;
}

DateTime AddUnits(const DateTime& time, double value, std::int64_t ticksPerUnit) {
    if (std::isnan(value)) throw std::invalid_argument("DateTime: NaN");
    const double delta = value * static_cast<double>(ticksPerUnit);
    if (!(std::fabs(delta) <= static_cast<double>(DateTime::MaxTicks))) throw std::out_of_range("DateTime: value out of range");
    return time.AddTicks(static_cast<std::int64_t>(delta));
}

struct ClockState {
    std::mutex mutex;
    std::function<DateTime()> clock;
};

ClockState& Clock() {
    static ClockState state;
    return state;
}

void AppendNumber(std::string& out, std::int64_t value, int minDigits) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

void AppendOffset(std::string& out, std::int64_t offsetTicks, int tokenLength) {
    out += offsetTicks < 0 ? '-' : '+';
    const std::int64_t minutes = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
    AppendNumber(out, minutes / 60, tokenLength == 1 ? 1 : 2);
    if (tokenLength >= 3) {
        out += ':';
        AppendNumber(out, minutes % 60, 2);
    }
}

std::string_view ExpandStandard(char letter) {
    switch (letter) {
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M': return "MMMM dd";
    case 'o':
    case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'U': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'y':
    case 'Y': return "yyyy MMMM";
    default: return {};
    }
}

bool ReadFixedDigits(std::string_view text, std::size_t& i, int count, int& value) {
    if (i + static_cast<std::size_t>(count) > text.size()) return false;
    value = 0;
    for (int n = 0; n < count; ++n, ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind) {
    CheckTicks(ticks);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind(kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        throw std::out_of_range("DateTime: a component is out of range");
    }
    const std::int64_t days = DaysFromCivil(year, month, day) + DaysFrom0001To1970;
    ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
            second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
    std::function<DateTime()> clock;
    {
        std::lock_guard lock(Clock().mutex);
        clock = Clock().clock;
    }
    if (clock) {
        const DateTime now = clock();
        return now.kind == DateTimeKind::Local ? now.ToUniversalTime() : now.SpecifyKind(DateTimeKind::Utc);
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
    return DateTime(UnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::Today() {
    return Now().Date();
}

void DateTime::SetClockForTests(std::function<DateTime()> clock) {
    std::lock_guard lock(Clock().mutex);
    Clock().clock = std::move(clock);
}

void DateTime::ResetClock() {
    SetClockForTests(nullptr);
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw std::out_of_range("DateTime: month out of range");
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

int DateTime::Year() const { return CivilOf(ticks).year; }
int DateTime::Month() const { return CivilOf(ticks).month; }
int DateTime::Day() const { return CivilOf(ticks).day; }

int DateTime::DayOfYear() const {
    const Civil c = CivilOf(ticks);
    return static_cast<int>(DaysFromCivil(c.year, c.month, c.day) - DaysFromCivil(c.year, 1, 1)) + 1;
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    return DateTime(LocalToUtc(ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    return DateTime(ticks + OffsetAtUtc(ticks), DateTimeKind::Local);
}

std::int64_t DateTime::LocalOffsetTicks() const {
    if (kind == DateTimeKind::Utc) return 0;
    return ticks - LocalToUtc(ticks);
}

DateTime DateTime::AddTicks(std::int64_t delta) const {
    if ((delta > 0 && ticks > MaxTicks - delta) || (delta < 0 && ticks < -delta)) {
        throw std::out_of_range("DateTime: result outside 0001-01-01..9999-12-31");
    }
    return DateTime(ticks + delta, kind);
}

DateTime DateTime::AddMilliseconds(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerMillisecond); }
DateTime DateTime::AddSeconds(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerSecond); }
DateTime DateTime::AddMinutes(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerMinute); }
DateTime DateTime::AddHours(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerHour); }
DateTime DateTime::AddDays(double value) const { return AddUnits(*this, value, TimeSpan::TicksPerDay); }

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) throw std::out_of_range("DateTime: months out of range");
    const Civil c = CivilOf(ticks);
    const int total = c.year * 12 + (c.month - 1) + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    if (year < 1 || year > 9999) throw std::out_of_range("DateTime: result outside 0001-01-01..9999-12-31");
    const int day = std::min(c.day, DaysInMonth(year, month));
    const std::int64_t days = DaysFromCivil(year, month, day) + DaysFrom0001To1970;
    return DateTime(days * TimeSpan::TicksPerDay + ticks % TimeSpan::TicksPerDay, kind);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) throw std::out_of_range("DateTime: years out of range");
    return AddMonths(years * 12);
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    if (seconds < -UnixEpochSeconds || seconds > MaxTicks / TimeSpan::TicksPerSecond - UnixEpochSeconds) {
        throw std::out_of_range("DateTime: Unix time out of range");
    }
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t epochMs = UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    if (milliseconds < -epochMs || milliseconds > MaxTicks / TimeSpan::TicksPerMillisecond - epochMs) {
        throw std::out_of_range("DateTime: Unix time out of range");
    }
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixTimeSeconds() const {
    return ToUniversalTime().ticks / TimeSpan::TicksPerSecond - UnixEpochSeconds;
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
    return ToUniversalTime().ticks / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

std::string DateTime::ToString() const {
    return ToString("G");
}

std::string DateTime::ToString(std::string_view format) const {
    DateTime value = *this;
    if (format.size() == 1) {
        const char letter = format[0];
        format = ExpandStandard(letter);
        if (format.empty()) throw std::invalid_argument("DateTime: unknown standard format");
        if ((letter == 'r' || letter == 'R' || letter == 'U') && kind != DateTimeKind::Utc) value = ToUniversalTime();
        if (letter == 'U') value.kind = DateTimeKind::Utc;
    }

    const Civil c = CivilOf(value.ticks);
    const std::int64_t fraction = value.ticks % TimeSpan::TicksPerSecond;
    std::string out;
    out.reserve(format.size() + 8);
    for (std::size_t i = 0; i < format.size();) {
        const char ch = format[i];
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == ch) ++run;
        const int n = static_cast<int>(run);
        switch (ch) {
        case 'y':
            if (n <= 2) {
                AppendNumber(out, c.year % 100, n);
            } else {
                AppendNumber(out, c.year, n);
            }
            break;
        case 'M':
            if (n <= 2) {
                AppendNumber(out, c.month, n);
            } else {
                const std::string_view name = MonthNames[c.month - 1];
                out += n == 3 ? name.substr(0, 3) : name;
            }
            break;
        case 'd':
            if (n <= 2) {
                AppendNumber(out, c.day, n);
            } else {
                const std::string_view name = DayNames[value.DayOfWeek()];
                out += n == 3 ? name.substr(0, 3) : name;
            }
            break;
        case 'H': AppendNumber(out, value.Hour(), std::min(n, 2)); break;
        case 'h': AppendNumber(out, value.Hour() % 12 == 0 ? 12 : value.Hour() % 12, std::min(n, 2)); break;
        case 'm': AppendNumber(out, value.Minute(), std::min(n, 2)); break;
        case 's': AppendNumber(out, value.Second(), std::min(n, 2)); break;
        case 't': {
            const std::string_view marker = value.Hour() < 12 ? "AM" : "PM";
            out += n == 1 ? marker.substr(0, 1) : marker;
            break;
        }
        case 'f':
        case 'F': {
            if (n > 7) throw std::invalid_argument("DateTime: more than seven fraction digits");
            std::int64_t digits = fraction;
            for (int k = n; k < 7; ++k) digits /= 10;
            std::string text;
            AppendNumber(text, digits, n);
            if (ch == 'F') {
                while (!text.empty() && text.back() == '0') text.pop_back();
                // A zero fraction drops its decimal point too.
                if (text.empty() && !out.empty() && out.back() == '.') out.pop_back();
            }
            out += text;
            break;
        }
        case 'K':
            if (value.kind == DateTimeKind::Utc) {
                out += 'Z';
            } else if (value.kind == DateTimeKind::Local) {
                AppendOffset(out, value.LocalOffsetTicks(), 3);
            }
            run = 1;
            break;
        case 'z': AppendOffset(out, value.LocalOffsetTicks(), std::min(n, 3)); break;
        case '\'':
        case '"': {
            const std::size_t close = format.find(ch, i + 1);
            if (close == std::string_view::npos) throw std::invalid_argument("DateTime: unclosed quote in format");
            out.append(format, i + 1, close - i - 1);
            run = close - i + 1;
            break;
        }
        case '\\':
            if (i + 1 >= format.size()) throw std::invalid_argument("DateTime: format ends with a backslash");
            out += format[i + 1];
            run = 2;
            break;
        case '%':
            // "%d" means the custom "d", not the standard format.
            run = 1;
            break;
        default:
            out.append(run, ch);
            break;
        }
        i += run;
    }
    return out;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    std::size_t i = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fraction = 0;
    if (!ReadFixedDigits(text, i, 4, year) || i >= text.size() || text[i++] != '-' || !ReadFixedDigits(text, i, 2, month) ||
        i >= text.size() || text[i++] != '-' || !ReadFixedDigits(text, i, 2, day)) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'T' || text[i] == 't' || text[i] == ' ')) {
        ++i;
        if (!ReadFixedDigits(text, i, 2, hour) || i >= text.size() || text[i++] != ':' || !ReadFixedDigits(text, i, 2, minute)) {
            return std::nullopt;
        }
        if (i < text.size() && text[i] == ':') {
            ++i;
            if (!ReadFixedDigits(text, i, 2, second)) return std::nullopt;
            if (i < text.size() && text[i] == '.') {
                ++i;
                int digits = 0;
                while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
                    if (++digits > 7) return std::nullopt;
                    fraction = fraction * 10 + (text[i++] - '0');
                }
                if (digits == 0) return std::nullopt;
                for (; digits < 7; ++digits) fraction *= 10;
            }
        }
    }

    DateTimeKind kind = DateTimeKind::Unspecified;
    std::int64_t offsetTicks = 0;
    if (i < text.size() && (text[i] == 'Z' || text[i] == 'z')) {
        kind = DateTimeKind::Utc;
        ++i;
    } else if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        const bool negative = text[i++] == '-';
        int offsetHours = 0;
        int offsetMinutes = 0;
        if (!ReadFixedDigits(text, i, 2, offsetHours)) return std::nullopt;
        // "+hh", "+hhmm" or "+hh:mm".
        const bool colon = i < text.size() && text[i] == ':';
        if (colon) ++i;
        if ((colon || i < text.size()) && !ReadFixedDigits(text, i, 2, offsetMinutes)) return std::nullopt;
        if (offsetHours > 14 || offsetMinutes > 59) return std::nullopt;
        offsetTicks = offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute;
        if (negative) offsetTicks = -offsetTicks;
        kind = DateTimeKind::Utc;
    }
    if (i != text.size()) return std::nullopt;
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    const std::int64_t local = DateTime(year, month, day, hour, minute, second, 0).Ticks() + fraction;
    const std::int64_t utc = local - offsetTicks;
    if (utc < 0 || utc > MaxTicks) return std::nullopt;
    return DateTime(utc, kind);
}

} // namespace Engine
