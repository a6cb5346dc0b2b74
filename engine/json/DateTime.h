#pragma once
// A date and time in 100-nanosecond ticks from 0001-01-01, tagged UTC, local or unspecified, with
// .NET's DateTime semantics; save entities timestamp with it. The clock behind Now() can be replaced.
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/TimeSpan.h"

namespace Engine {

enum class DateTimeKind { Unspecified, Utc, Local };

// Things that surprise people used to C++ time types, all as in .NET:
// - Comparisons and subtraction look at ticks only, never at the kind.
// - ToUniversalTime treats an unspecified time as local; ToLocalTime treats it as UTC.
// - Out-of-range values (before year 1, after year 9999) throw std::out_of_range.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();
    // Replaces the source of UtcNow/Now/Today; the clock's time is read as UTC unless it says Local.
    static void SetClockForTests(std::function<DateTime()> clock);
    static void ResetClock();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks / TimeSpan::TicksPerMillisecond % 1000); }
    // 0 is Sunday, as System.DayOfWeek.
    int DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::TicksPerDay + 1) % 7); }
    int DayOfYear() const;
    DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay, kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }

    DateTime SpecifyKind(DateTimeKind newKind) const { return DateTime(ticks, newKind); }
    // Uses the process's time zone (TZ) through the C library.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(std::int64_t delta) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Keeps the time of day; the day is clamped to the target month's length (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks - other.ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

    static DateTime FromUnixTimeSeconds(std::int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);
    // Whole seconds (milliseconds) since 1970, rounded down; local and unspecified times convert first.
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;

    // The invariant "G" form, "12/26/2026 03:22:21".
    std::string ToString() const;
    // A standard letter ("o" round trip, "s", "u", "d", "D", "t", "T", "g", "G", "f", "F", "M", "Y",
    // "R", "U") or a custom pattern of yyyy MM dd HH hh mm ss f..fffffff F..FFFFFFF tt K zzz, with
    // quoted literals. Bad patterns throw std::invalid_argument.
    std::string ToString(std::string_view format) const;

    // ISO 8601: yyyy-MM-dd, optionally followed by 'T' (or a space) and HH:mm[:ss[.fffffff]], then "Z"
    // (UTC), an offset "+hh:mm" (converted to UTC) or nothing (unspecified).
    static std::optional<DateTime> ParseIso8601(std::string_view text);

private:
    std::int64_t LocalOffsetTicks() const;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

} // namespace Engine
