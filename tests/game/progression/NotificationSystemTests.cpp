#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/platform/Files.h"
#include "engine/platform/NullNotificationService.h"
#include "game/content/ConfigDatabase.h"
#include "game/progression/DailyNotificationController.h"
#include "game/progression/DefaultSerializer.h"
#include "game/progression/NotificationSystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScopedTimeZone.h"

namespace {

using namespace Quellor::Game;
using Engine::DateTime;
using Engine::DateTimeKind;

// Tokyo time (UTC+9, no summer time): local 09:00 on 2026-04-10 (day of the year 100) is 00:00 UTC.
class NotificationSystemTests : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        DateTime::SetClockForTests([this] { return utcNow; });
        LoadTestScene();
    }

    void SetLocalNow(int month, int day, int hour, int minute) {
        utcNow = DateTime(2026, month, day, hour, minute, 0, 0, DateTimeKind::Local).ToUniversalTime();
    }

    NotificationSystem& AddSystem(bool withReminders = true) {
        auto& system = Engine::GameObject::Create("NotificationSystem").AddComponent<NotificationSystem>();
        system.deviceService = device;
        if (withReminders) system.dailyNotificationsConfig = &ConfigDatabase::Game().GetDailyNotificationsConfig();
        return system;
    }
    NotificationSystem& Start(bool withReminders = true) {
        NotificationSystem& system = AddSystem(withReminders);
        system.Initialize().Forget(system);
        StepFrames(1);
        return system;
    }
    std::shared_ptr<PendingNotification> Queue(NotificationSystem& system, const std::string& title, DateTime at,
                                               bool reschedule = false) {
        auto notification = system.CreateNotification();
        notification->SetTitle(title);
        auto pending = system.ScheduleNotification(notification, at);
        pending->Reschedule = reschedule;
        return pending;
    }
    std::string FilePath() const { return (DataDir() / "notifications.bin").string(); }
    std::string FileBytes() const { return Engine::Files::ReadAllBytes(FilePath()).data; }
    std::vector<int> PendingIds(const NotificationSystem& system) const {
        std::vector<int> ids;
        for (const auto& p : system.PendingNotifications()) ids.push_back(p->Notification->Id().value_or(-1));
        return ids;
    }

    TestSupport::ScopedTimeZone zone{"JST-9"};
    DateTime utcNow{2026, 4, 10, 0, 0, 0, 0, DateTimeKind::Utc};
    std::shared_ptr<Engine::NullNotificationService> device = std::make_shared<Engine::NullNotificationService>();
    const std::vector<int> reminderIds{11000, 11001, 11002, 11003, 11004, 11005, 11006};
};

TEST_F(NotificationSystemTests, CallsBeforeInitializeFailAndASecondInitializeIsRefusedAndLogged) {
    NotificationSystem& system = AddSystem();
    try {
        system.CreateNotification();
        ADD_FAILURE() << "CreateNotification before Initialize";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Must call Initialize() first.");
    }
    EXPECT_THROW(system.ScheduleNotification(nullptr, utcNow), std::logic_error);
    EXPECT_THROW(system.CancelNotification(1), std::logic_error);

    system.Initialize().Forget(system);
    StepFrames(1);
    GameNotificationsPlatform* platform = system.Platform();
    ASSERT_NE(platform, nullptr);
    const std::size_t pending = system.PendingNotifications().size();

    auto second = system.Initialize();
    ASSERT_TRUE(second.IsFaulted());
    try {
        second.Result();
        ADD_FAILURE() << "a second Initialize";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "NotificationsManager already initialized.");
    }
    EXPECT_TRUE(logs->Contains("NotificationsManager already initialized."));
    EXPECT_EQ(system.Platform(), platform);
    EXPECT_EQ(system.PendingNotifications().size(), pending);
    EXPECT_EQ(device->PermissionRequests(), 1);
}

TEST_F(NotificationSystemTests, AFocusLossDuringThePermissionRequestKeepsTheSavedNotifications) {
    // A chest saved by the last run, due in an hour.
    auto chest = std::make_shared<GameNotification>();
    chest->SetId(500);
    chest->SetTitle("Chest ready");
    DefaultSerializer(FilePath()).Serialize({std::make_shared<PendingNotification>(chest, DateTime::Now().AddHours(1), true)});
    const std::string saved = FileBytes();

    device->HoldPermission();
    NotificationSystem& system = Start();
    App().SetFocus(false); // the permission dialog takes the focus
    EXPECT_EQ(FileBytes(), saved);
    App().SetFocus(true);
    device->AnswerPermission(true);
    StepFrames(2);

    ASSERT_FALSE(system.PendingNotifications().empty());
    const auto& first = *system.PendingNotifications().front();
    EXPECT_EQ(first.Notification->Id(), 500);
    EXPECT_TRUE(first.Reschedule);
    App().SetFocus(false);
    const auto list = DefaultSerializer(FilePath()).Deserialize(*system.Platform());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 8u); // the chest and the seven reminders
    EXPECT_EQ((*list)[0]->Notification->Title(), "Chest ready");
}

TEST_F(NotificationSystemTests, RemindersComeBackAfterATripToTheBackground) {
    NotificationSystem& system = Start();
    ASSERT_EQ(PendingIds(system), reminderIds);
    for (const auto& pending : system.PendingNotifications()) EXPECT_FALSE(pending->Scheduled());

    for (int trip = 0; trip < 2; ++trip) {
        App().SetFocus(false);
        ASSERT_EQ(device->Scheduled().size(), 7u) << "trip " << trip;
        // Scheduled at local 12:30, which the device keeps as 03:30 UTC.
        EXPECT_EQ(device->Scheduled().back().fireTimeUtc, DateTime(2026, 4, 10, 3, 30, 0, 0, DateTimeKind::Utc));
        EXPECT_EQ(device->Scheduled().front().fireTimeUtc, DateTime(2026, 4, 16, 3, 30, 0, 0, DateTimeKind::Utc));
        App().SetFocus(true);
        EXPECT_TRUE(device->Scheduled().empty());
        EXPECT_EQ(PendingIds(system), reminderIds) << "trip " << trip;
        for (const auto& pending : system.PendingNotifications()) EXPECT_TRUE(pending->Reschedule);
    }
}

TEST_F(NotificationSystemTests, ARestartReplacesTheSavedRemindersInsteadOfAddingToThem) {
    Start();
    App().SetFocus(false);
    RestartApplication();
    DateTime::SetClockForTests([this] { return utcNow; });
    LoadTestScene();
    SetLocalNow(4, 11, 9, 0);
    NotificationSystem& system = Start();
    EXPECT_EQ(PendingIds(system), reminderIds);
    EXPECT_EQ(system.PendingNotifications().front()->DeliveryTime, DateTime(2026, 4, 11, 12, 30, 0, 0, DateTimeKind::Local));
}

TEST_F(NotificationSystemTests, ReminderDatesAndTextsFollowTheLocalClock) {
    const struct {
        const char* name;
        int month, day, hour, minute;
        DateTime first;
        const char* title;
    } cases[] = {
        {"09:00 on day 100", 4, 10, 9, 0, DateTime(2026, 4, 10, 12, 30, 0, 0, DateTimeKind::Local), "Your Team Misses You!"},
        {"12:10 skips today", 4, 10, 12, 10, DateTime(2026, 4, 11, 12, 30, 0, 0, DateTimeKind::Local), "Your Team Misses You!"},
        {"day 365", 12, 31, 9, 0, DateTime(2026, 12, 31, 12, 30, 0, 0, DateTimeKind::Local), "Time to Turn the Tide!"},
    };
    for (const auto& c : cases) {
        RestartApplication();
        DateTime::SetClockForTests([this] { return utcNow; });
        LoadTestScene();
        device = std::make_shared<Engine::NullNotificationService>();
        ASSERT_TRUE(Engine::Files::Delete(FilePath()));
        SetLocalNow(c.month, c.day, c.hour, c.minute);
        NotificationSystem& system = Start();
        ASSERT_EQ(PendingIds(system), reminderIds) << c.name;
        const auto& pending = system.PendingNotifications();
        EXPECT_EQ(pending.front()->DeliveryTime, c.first) << c.name;
        EXPECT_EQ(pending.back()->DeliveryTime, c.first.AddDays(6)) << c.name;
        for (const auto& p : pending) EXPECT_EQ(p->Notification->Title(), c.title) << c.name;
    }
}

TEST_F(NotificationSystemTests, FocusLossDropsWhatIsDueTooSoonAndNumbersBadgesByTime) {
    NotificationSystem& system = Start(false);
    const DateTime now = DateTime::Now();
    Queue(system, "in a second", now.AddSeconds(1));
    auto evening = Queue(system, "18:00", DateTime(2026, 4, 10, 18, 0, 0, 0, DateTimeKind::Local), true);
    auto noon = Queue(system, "12:00", DateTime(2026, 4, 10, 12, 0, 0, 0, DateTimeKind::Local), true);
    auto afternoon = Queue(system, "15:00", DateTime(2026, 4, 10, 15, 0, 0, 0, DateTimeKind::Local));
    auto soon = Queue(system, "in ten seconds", now.AddSeconds(10));

    App().SetFocus(false);
    std::vector<std::pair<std::string, int>> badges;
    for (const auto& s : device->Scheduled()) badges.emplace_back(s.record.title, s.record.badgeNumber);
    std::sort(badges.begin(), badges.end());
    EXPECT_EQ(badges, (std::vector<std::pair<std::string, int>>{{"12:00", 2}, {"15:00", 3}, {"18:00", 4}, {"in ten seconds", 1}}));
    for (const auto& p : system.PendingNotifications()) EXPECT_EQ(p->Notification->BadgeNumber(), 0);

    const auto saved = DefaultSerializer(FilePath()).Deserialize(*system.Platform());
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), 2u); // only the Reschedule ones, earliest first
    EXPECT_EQ((*saved)[0]->Notification->Title(), "12:00");
    EXPECT_EQ((*saved)[0]->Notification->BadgeNumber(), 0);
    EXPECT_EQ((*saved)[1]->Notification->Title(), "18:00");

    App().SetFocus(true);
    ASSERT_EQ(system.PendingNotifications().size(), 2u);
    EXPECT_TRUE(system.PendingNotifications()[0]->Reschedule);
    EXPECT_TRUE(device->Scheduled().empty());
}

TEST_F(NotificationSystemTests, AQueuedNotificationThatPassesExpiresAndADeliveredOneIsReported) {
    NotificationSystem& system = Start(false);
    std::vector<std::string> expired;
    std::vector<std::string> delivered;
    auto a = system.LocalNotificationExpired.Subscribe([&](const auto& p) { expired.push_back(p->Notification->Title()); });
    auto b = system.LocalNotificationDelivered.Subscribe([&](const auto& p) { delivered.push_back(p->Notification->Title()); });

    Queue(system, "short", DateTime::Now().AddSeconds(5));
    Queue(system, "chest", DateTime::Now().AddMinutes(10), true);
    utcNow = utcNow.AddSeconds(6);
    StepFrames(1);
    EXPECT_EQ(expired, (std::vector<std::string>{"short"}));

    // Handed to the device in the background, fired once the player is back in the game.
    App().SetFocus(false);
    App().SetFocus(true);
    system.mode = NotificationSystem::OperatingMode::NoQueue;
    Queue(system, "now scheduled", DateTime::Now().AddMinutes(1));
    utcNow = utcNow.AddMinutes(2);
    StepFrames(1);
    EXPECT_EQ(delivered, (std::vector<std::string>{"now scheduled"}));
    EXPECT_EQ(device->Delivered().size(), 1u);
}

} // namespace
