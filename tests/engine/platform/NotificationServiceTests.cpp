#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/DateTime.h"
#include "engine/json/Json.h"
#include "engine/platform/DesktopNotificationService.h"
#include "engine/platform/Files.h"
#include "engine/platform/NullNotificationService.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/ScopedEnv.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/support/ScopedTimeZone.h"

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::NotificationRecord;

namespace {

// Tokyo time, UTC+9 all year: 12:30 local is 03:30 UTC.
class NotificationServiceTests : public ::testing::Test {
protected:
    void SetUp() override {
        DateTime::SetClockForTests([this] { return utcNow; });
    }
    void TearDown() override { DateTime::ResetClock(); }

    static NotificationRecord Record(std::string title, std::optional<int> id = std::nullopt) {
        NotificationRecord record;
        record.id = id;
        record.title = std::move(title);
        record.text = title + " text";
        return record;
    }

    TestSupport::ScopedTimeZone zone{"JST-9"};
    DateTime utcNow{2026, 4, 10, 0, 0, 0, 0, DateTimeKind::Utc};
};

TEST_F(NotificationServiceTests, TheNullServiceDeliversByTheTestClockInFireOrder) {
    Engine::NullNotificationService service;
    service.Initialize({"notifications", "Notifications", "Game notifications"});
    std::vector<std::string> received;
    auto subscription = service.received.Subscribe([&](const NotificationRecord& r) { received.push_back(r.title); });

    const int later = service.Schedule(Record("later"), DateTime(2026, 4, 10, 12, 30, 0, 0, DateTimeKind::Local));
    const int sooner = service.Schedule(Record("sooner", 42), DateTime(2026, 4, 10, 3, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(sooner, 42);
    EXPECT_NE(later, sooner);
    ASSERT_EQ(service.Scheduled().size(), 2u);
    // Local 12:30 in Tokyo is kept as 03:30 UTC, on the record's channel.
    EXPECT_EQ(service.Scheduled()[0].fireTimeUtc, DateTime(2026, 4, 10, 3, 30, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(service.Scheduled()[0].record.channelId, "notifications");

    service.Poll();
    EXPECT_TRUE(received.empty());
    utcNow = DateTime(2026, 4, 10, 3, 45, 0, 0, DateTimeKind::Utc);
    service.Poll();
    EXPECT_EQ(received, (std::vector<std::string>{"sooner", "later"}));
    EXPECT_TRUE(service.Scheduled().empty());
    ASSERT_EQ(service.Displayed().size(), 2u);
    service.Dismiss(42);
    EXPECT_EQ(service.Displayed().size(), 1u);
    EXPECT_EQ(service.Delivered().size(), 2u);
}

TEST_F(NotificationServiceTests, ASameIdReplacesAndCancelledOnesNeverFire) {
    Engine::NullNotificationService service;
    service.Schedule(Record("first", 7), DateTime(2026, 4, 10, 1, 0, 0, 0, DateTimeKind::Utc));
    service.Schedule(Record("second", 7), DateTime(2026, 4, 10, 2, 0, 0, 0, DateTimeKind::Utc));
    service.Schedule(Record("cancelled", 8), DateTime(2026, 4, 10, 1, 0, 0, 0, DateTimeKind::Utc));
    service.Cancel(8);
    utcNow = DateTime(2026, 4, 11, 0, 0, 0, 0, DateTimeKind::Utc);
    service.Poll();
    ASSERT_EQ(service.Delivered().size(), 1u);
    EXPECT_EQ(service.Delivered()[0].record.title, "second");
}

class DesktopNotificationServiceTests : public NotificationServiceTests {
protected:
    // No session bus: the service must log instead of waiting on one.
    ScopedEnv bus{"DBUS_SESSION_BUS_ADDRESS", std::nullopt};
    ScopedEnv runtime{"XDG_RUNTIME_DIR", std::nullopt};
    TempDir dir;
    LogCapture logs;
};

TEST_F(DesktopNotificationServiceTests, ScheduledNotificationsOutliveTheServiceWithUtcFireTimes) {
    {
        Engine::DesktopNotificationService service(dir.Path());
        service.Initialize({"notifications", "Notifications", "Game notifications"});
        service.Schedule(Record("chest", 5), DateTime(2026, 4, 10, 12, 30, 0, 0, DateTimeKind::Local));
        service.Schedule(Record("potion"), DateTime(2026, 4, 11, 9, 0, 0, 0, DateTimeKind::Local));
    }
    const auto file = Engine::Files::ReadAllBytes(dir.Join(Engine::DesktopNotificationService::FileName));
    ASSERT_TRUE(file.Ok());
    const auto json = Engine::ParseJson(file.data);
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["scheduled"][0]["fireTimeUtc"], "2026-04-10T03:30:00.0000000Z");
    EXPECT_EQ((*json)["scheduled"][0]["record"]["channelId"], "notifications");

    Engine::DesktopNotificationService reopened(dir.Path());
    reopened.Initialize({"notifications", "Notifications", "Game notifications"});
    ASSERT_EQ(reopened.Scheduled().size(), 2u);
    EXPECT_EQ(reopened.Scheduled()[0].record.id, 5);
    EXPECT_EQ(reopened.Scheduled()[0].fireTimeUtc.ToLocalTime(), DateTime(2026, 4, 10, 12, 30, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(reopened.Scheduled()[1].record.title, "potion");
}

TEST_F(DesktopNotificationServiceTests, DueNotificationsAreLoggedWithoutADaemonAndOnlyThoseWhileRunningAreReceived) {
    {
        Engine::DesktopNotificationService service(dir.Path());
        service.Initialize({});
        service.Schedule(Record("missed", 1), DateTime(2026, 4, 10, 1, 0, 0, 0, DateTimeKind::Utc));
        service.Schedule(Record("ahead", 2), DateTime(2026, 4, 10, 5, 0, 0, 0, DateTimeKind::Utc));
    }
    utcNow = DateTime(2026, 4, 10, 2, 0, 0, 0, DateTimeKind::Utc);
    Engine::DesktopNotificationService service(dir.Path());
    std::vector<std::string> received;
    auto subscription = service.received.Subscribe([&](const NotificationRecord& r) { received.push_back(r.title); });
    service.Initialize({});
    // Fell due while the game was away: shown, not reported.
    EXPECT_TRUE(logs.Contains(Engine::LogLevel::Info, "Notification 1: missed"));
    EXPECT_TRUE(received.empty());
    ASSERT_EQ(service.Scheduled().size(), 1u);

    utcNow = DateTime(2026, 4, 10, 6, 0, 0, 0, DateTimeKind::Utc);
    service.Poll();
    EXPECT_TRUE(logs.Contains(Engine::LogLevel::Info, "Notification 2: ahead"));
    EXPECT_EQ(received, (std::vector<std::string>{"ahead"}));
    EXPECT_TRUE(service.Scheduled().empty());
    EXPECT_FALSE(service.LastRespondedNotification());
}

TEST_F(DesktopNotificationServiceTests, AMalformedFileIsIgnoredWithAWarningAndReplacedOnTheNextChange) {
    for (const std::string text : {"not json", "{\"scheduled\":[{\"record\":{}}],\"lastResponded\":null}",
                                   "{\"scheduled\":[],\"lastResponded\":null,\"x\":", "[]"}) {
        ASSERT_TRUE(Engine::Files::WriteAllBytesAtomic(dir.Join(Engine::DesktopNotificationService::FileName), text));
        Engine::DesktopNotificationService service(dir.Path());
        service.Initialize({});
        EXPECT_TRUE(service.Scheduled().empty()) << text;
        EXPECT_TRUE(logs.Contains(Engine::LogLevel::Warning, "is malformed and was ignored")) << text;
    }
    Engine::DesktopNotificationService service(dir.Path());
    service.Initialize({});
    service.Schedule(Record("fresh", 3), DateTime(2026, 4, 12, 0, 0, 0, 0, DateTimeKind::Utc));
    Engine::DesktopNotificationService reopened(dir.Path());
    reopened.Initialize({});
    ASSERT_EQ(reopened.Scheduled().size(), 1u);
    EXPECT_EQ(reopened.Scheduled()[0].record.title, "fresh");
}

} // namespace
