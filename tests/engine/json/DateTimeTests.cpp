#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/DateTime.h"

namespace Engine {
namespace {

constexpr std::int64_t SampleTicks = 639'338'521'410'000'000; // 2026-12-26T03:22:21

struct IsoCase {
    std::string_view text;
    std::string_view roundTrip; // "o" form of the parsed value
    DateTimeKind kind;
};

TEST(DateTime, ParsesIso8601AndFormatsTheRoundTripForm) {
    const std::vector<IsoCase> cases = {
        {"2026-12-26T03:22:21Z", "2026-12-26T03:22:21.0000000Z", DateTimeKind::Utc},
        {"2026-12-26T03:22:21.5Z", "2026-12-26T03:22:21.5000000Z", DateTimeKind::Utc},
        {"2026-12-26T03:22:21.1234567Z", "2026-12-26T03:22:21.1234567Z", DateTimeKind::Utc},
        {"2026-12-26T03:22:21.0000001z", "2026-12-26T03:22:21.0000001Z", DateTimeKind::Utc},
        {"2026-12-26T05:22:21+02:00", "2026-12-26T03:22:21.0000000Z", DateTimeKind::Utc},
        {"2026-12-26T00:52:21-0230", "2026-12-26T03:22:21.0000000Z", DateTimeKind::Utc},
        {"2026-01-01T00:30:00+01:00", "2025-12-31T23:30:00.0000000Z", DateTimeKind::Utc},
        {"2026-12-26T03:22:21", "2026-12-26T03:22:21.0000000", DateTimeKind::Unspecified},
        {"2026-12-26 03:22", "2026-12-26T03:22:00.0000000", DateTimeKind::Unspecified},
        {"2026-12-26", "2026-12-26T00:00:00.0000000", DateTimeKind::Unspecified},
        {"2024-02-29T23:59:59.9999999Z", "2024-02-29T23:59:59.9999999Z", DateTimeKind::Utc},
        {"0001-01-01T00:00:00Z", "0001-01-01T00:00:00.0000000Z", DateTimeKind::Utc},
        {"9999-12-31T23:59:59.9999999Z", "9999-12-31T23:59:59.9999999Z", DateTimeKind::Utc},
    };
    for (const auto& c : cases) {
        const auto parsed = DateTime::ParseIso8601(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->ToString("o"), c.roundTrip) << c.text;
        EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
        const auto again = DateTime::ParseIso8601(parsed->ToString("o"));
        ASSERT_TRUE(again.has_value()) << c.text;
        EXPECT_EQ(again->Ticks(), parsed->Ticks()) << c.text;
        EXPECT_EQ(again->Kind(), parsed->Kind()) << c.text;
    }
    EXPECT_EQ(DateTime::ParseIso8601("2026-12-26T03:22:21Z")->Ticks(), SampleTicks);
    EXPECT_EQ(DateTime::ParseIso8601("9999-12-31T23:59:59.9999999Z")->Ticks(), DateTime::MaxTicks);
}

TEST(DateTime, RejectsMalformedIso8601) {
    const std::vector<std::string_view> bad = {
        "", "2026", "26-12-26", "2026-1-26", "2026-13-01", "2026-00-10", "2026-02-29", "2026-04-31", "0000-01-01",
        "2026-12-26T24:00:00", "2026-12-26T03:60", "2026-12-26T03:22:61", "2026-12-26T03", "2026-12-26T03:22:21.",
        "2026-12-26T03:22:21.12345678Z", "2026-12-26T03:22:21+25:00", "2026-12-26T03:22:21+02:",
        "2026-12-26X", "2026-12-26T03:22:21Zjunk", " 2026-12-26", "0001-01-01T00:00:00+01:00",
        "9999-12-31T23:59:59-01:00",
    };
    for (const auto text : bad) EXPECT_FALSE(DateTime::ParseIso8601(text).has_value()) << text;
}

TEST(DateTime, CustomAndStandardFormats) {
    const DateTime t(SampleTicks + 1'234'500, DateTimeKind::Utc); // .12345 s
    const std::vector<std::pair<std::string_view, std::string_view>> cases = {
        {"yyyy-MM-dd HH:mm", "2026-12-26 03:22"},
        {"yyyy-MM-dd HH:mm:ss", "2026-12-26 03:22:21"},
        {"d/M/yy H:m:s", "26/12/26 3:22:21"},
        {"hh:mm tt", "03:22 AM"},
        {"dddd, MMMM d", "Saturday, December 26"},
        {"ddd dd MMM", "Sat 26 Dec"},
        {"ss.fff", "21.123"},
        {"ss.FFFFFFF", "21.12345"},
        {"'at' HH\\h", "at 03h"},
        {"HH:mm K", "03:22 Z"},
        {"o", "2026-12-26T03:22:21.1234500Z"},
        {"s", "2026-12-26T03:22:21"},
        {"u", "2026-12-26 03:22:21Z"},
        {"G", "12/26/2026 03:22:21"},
        {"d", "12/26/2026"},
        {"R", "Sat, 26 Dec 2026 03:22:21 GMT"},
        {"%d", "26"},
    };
    for (const auto& [format, expected] : cases) EXPECT_EQ(t.ToString(format), expected) << format;
    EXPECT_EQ(t.ToString(), "12/26/2026 03:22:21");
    // A zero fraction under F drops the point with it.
    EXPECT_EQ(DateTime(SampleTicks).ToString("HH:mm:ss.FFF"), "03:22:21");
    EXPECT_THROW(t.ToString("q"), std::invalid_argument);
    EXPECT_THROW(t.ToString("ffffffff"), std::invalid_argument);
    EXPECT_THROW(t.ToString("'open"), std::invalid_argument);
}

TEST(DateTime, ComponentsAndCalendar) {
    const DateTime t(2024, 2, 29, 13, 45, 30, 250);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 45);
    EXPECT_EQ(t.Second(), 30);
    EXPECT_EQ(t.Millisecond(), 250);
    EXPECT_EQ(t.DayOfWeek(), 4); // Thursday
    EXPECT_EQ(t.DayOfYear(), 60);
    EXPECT_EQ(t.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 13, 45, 30, 250));
    EXPECT_EQ(DateTime().DayOfWeek(), 1); // 0001-01-01 was a Monday
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);

    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-13), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2026, 12, 31, 23).AddHours(1.5), DateTime(2027, 1, 1, 0, 30));
    EXPECT_EQ(DateTime(2026, 1, 1).AddDays(-0.5), DateTime(2025, 12, 31, 12));
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(1e-7).Ticks(), DateTime(2026, 1, 1).Ticks() + 1);

    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
}

TEST(DateTime, ArithmeticAndComparisonIgnoreKind) {
    const DateTime start(2026, 12, 26, 3, 22, 21, 0, DateTimeKind::Utc);
    const DateTime end = start + TimeSpan(1, 2, 30, 15, 500);
    const TimeSpan elapsed = end - start;
    EXPECT_EQ(elapsed.Days(), 1);
    EXPECT_EQ(elapsed.Hours(), 2);
    EXPECT_EQ(elapsed.Minutes(), 30);
    EXPECT_EQ(elapsed.Seconds(), 15);
    EXPECT_EQ(elapsed.Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(elapsed.TotalHours(), 26.504305555555554);
    EXPECT_DOUBLE_EQ(elapsed.TotalSeconds(), 95415.5);
    EXPECT_EQ(end.Kind(), DateTimeKind::Utc);
    EXPECT_LT(start, end);
    EXPECT_EQ(start, start.SpecifyKind(DateTimeKind::Local));
    EXPECT_EQ(end - TimeSpan::FromHours(26.5), start + TimeSpan::FromSeconds(15.5));
}

TEST(DateTime, UnixTimeConversions) {
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1'798'255'341), DateTime(SampleTicks));
    EXPECT_EQ(DateTime(SampleTicks, DateTimeKind::Utc).ToUnixTimeSeconds(), 1'798'255'341);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1'798'255'341'250).ToString("o"), "2026-12-26T03:22:21.2500000Z");
    EXPECT_EQ(DateTime(SampleTicks + 2'500'000, DateTimeKind::Utc).ToUnixTimeMilliseconds(), 1'798'255'341'250);
    // Before 1970 the count rounds down, not toward zero.
    EXPECT_EQ(DateTime::ParseIso8601("1969-12-31T23:59:59.5Z")->ToUnixTimeSeconds(), -1);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(-62'135'596'800), DateTime());
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(-62'135'596'801), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(253'402'300'800), std::out_of_range);
}

TEST(DateTime, ClockCanBeReplacedForTests) {
    DateTime::SetClockForTests([] { return DateTime(SampleTicks, DateTimeKind::Utc); });
    EXPECT_EQ(DateTime::UtcNow().Ticks(), SampleTicks);
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Now().ToUniversalTime().Ticks(), SampleTicks);
    DateTime::SetClockForTests([] { return DateTime(SampleTicks); }); // unspecified reads as UTC
    EXPECT_EQ(DateTime::UtcNow().Ticks(), SampleTicks);
    DateTime::ResetClock();
    const DateTime real = DateTime::UtcNow();
    EXPECT_EQ(real.Kind(), DateTimeKind::Utc);
    EXPECT_GE(real.Year(), 2024);
    EXPECT_NEAR(static_cast<double>(real.ToUnixTimeSeconds()), static_cast<double>(std::time(nullptr)), 5.0);
}

// Pins the process's time zone for one test and puts the old one back.
class LocalTimeZone : public testing::Test {
protected:
    void SetZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) saved = tz;
    }
    void TearDown() override {
        if (saved) {
            setenv("TZ", saved->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    std::optional<std::string> saved;
};

TEST_F(LocalTimeZone, ConvertsThroughTheProcessTimeZone) {
    SetZone("CET-1CEST,M3.5.0,M10.5.0/3");
    const DateTime winter(2026, 1, 10, 12, 0, 0, 0, DateTimeKind::Utc);
    const DateTime summer(2026, 7, 10, 12, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(winter.ToLocalTime().ToString("o"), "2026-01-10T13:00:00.0000000+01:00");
    EXPECT_EQ(summer.ToLocalTime().ToString("o"), "2026-07-10T14:00:00.0000000+02:00");
    EXPECT_EQ(summer.ToLocalTime().ToString("zzz|zz|z"), "+02:00|+02|+2");
    EXPECT_EQ(summer.ToLocalTime().ToUniversalTime().ToString("o"), "2026-07-10T12:00:00.0000000Z");
    EXPECT_EQ(summer.ToLocalTime().ToUnixTimeSeconds(), summer.ToUnixTimeSeconds());

    // Unspecified is local for ToUniversalTime and UTC for ToLocalTime, as .NET has it.
    const DateTime unspecified(2026, 7, 10, 12, 0, 0);
    EXPECT_EQ(unspecified.ToUniversalTime().ToString("o"), "2026-07-10T10:00:00.0000000Z");
    EXPECT_EQ(unspecified.ToLocalTime().ToString("o"), "2026-07-10T14:00:00.0000000+02:00");

    SetZone("QLR+05:30");
    EXPECT_EQ(winter.ToLocalTime().ToString("yyyy-MM-dd HH:mm K"), "2026-01-10 06:30 -05:30");
}

TEST(TimeSpan, ComponentsTotalsAndText) {
    const TimeSpan span(1, 2, 3, 4, 500);
    EXPECT_EQ(span.Ticks(), 937'845'000'000);
    EXPECT_EQ(span.ToString(), "1.02:03:04.5000000");
    EXPECT_EQ((-span).ToString(), "-1.02:03:04.5000000");
    EXPECT_EQ((-span).Hours(), -2);
    EXPECT_EQ((-span).Duration(), span);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 1563.075);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 1.0854687500000001);
    EXPECT_EQ(TimeSpan::FromMinutes(90).ToString(), "01:30:00");
    EXPECT_EQ(TimeSpan::FromTicks(1).ToString(), "00:00:00.0000001");
    EXPECT_EQ(TimeSpan(std::numeric_limits<std::int64_t>::min()).ToString(), "-10675199.02:48:05.4775808");
    EXPECT_EQ(TimeSpan::FromSeconds(-1.5).Ticks(), -15'000'000);
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
}

TEST(TimeSpan, ParsesTheConstantFormat) {
    const std::vector<std::pair<std::string_view, std::optional<std::int64_t>>> cases = {
        {"1.02:03:04.5000000", 937'845'000'000},
        {"-1.02:03:04.5", -937'845'000'000},
        {"02:03", 2 * TimeSpan::TicksPerHour + 3 * TimeSpan::TicksPerMinute},
        {" 00:00:01.25 ", 12'500'000},
        {"3", 3 * TimeSpan::TicksPerDay},
        {"10675199.02:48:05.4775807", std::numeric_limits<std::int64_t>::max()},
        {"10675199.02:48:05.4775808", std::nullopt},
        {"24:00", std::nullopt},
        {"01:60", std::nullopt},
        {"1.", std::nullopt},
        {"01:02:03.", std::nullopt},
        {"01:02:03.12345678", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, ticks] : cases) {
        const auto parsed = TimeSpan::Parse(text);
        EXPECT_EQ(parsed.has_value(), ticks.has_value()) << text;
        if (parsed && ticks) {
            EXPECT_EQ(parsed->Ticks(), *ticks) << text;
        }
    }
}

} // namespace
} // namespace Engine
