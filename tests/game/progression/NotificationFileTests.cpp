#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "engine/platform/NullNotificationService.h"
#include "game/progression/DefaultSerializer.h"
#include "game/progression/GameNotificationsPlatform.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Quellor::Game;
using Engine::DateTime;
using Engine::DateTimeKind;
using Bytes = std::vector<std::uint8_t>;

class NotificationFileTests : public TestSupport::EngineFixture {
protected:
    std::string Path() const { return (DataDir() / "notifications.bin").string(); }
    void WriteBytes(const Bytes& bytes) {
        ASSERT_TRUE(Engine::Files::WriteAllBytesAtomic(Path(), std::string(bytes.begin(), bytes.end())));
    }
    Bytes ReadBytes() const {
        const auto file = Engine::Files::ReadAllBytes(Path());
        return Bytes(file.data.begin(), file.data.end());
    }
    std::optional<PendingNotificationList> Read() { return DefaultSerializer(Path()).Deserialize(platform); }
    void Write(const PendingNotificationList& list) { DefaultSerializer(Path()).Serialize(list); }

    static std::shared_ptr<PendingNotification> Entry(std::optional<int> id, std::string title, std::string body,
                                                      std::string data, int badge, DateTime time) {
        auto notification = std::make_shared<GameNotification>();
        notification->SetId(id);
        notification->SetTitle(std::move(title));
        notification->SetBody(std::move(body));
        notification->SetData(std::move(data));
        notification->SetBadgeNumber(badge);
        return std::make_shared<PendingNotification>(notification, time, true);
    }

    GameNotificationsPlatform platform{{}, std::make_shared<Engine::NullNotificationService>()};
};

// Little-endian helpers for hand-made files.
void Append32(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Append64(Bytes& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void AppendString(Bytes& out, const std::string& s) {
    out.push_back(static_cast<std::uint8_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}

constexpr std::int64_t NoonTicks = 639'114'192'000'000'000; // 2026-04-10 12:00 local

TEST_F(NotificationFileTests, ARoundTripKeepsEveryFieldInTheDocumentedBytes) {
    const DateTime noon(NoonTicks, DateTimeKind::Local);
    ASSERT_EQ(noon, DateTime(2026, 4, 10, 12, 0, 0, 0, DateTimeKind::Local));
    const std::string longTitle(200, 'x'); // a length of two 7-bit groups
    Write({Entry(11000, "Gold Doesn\u2019t Gather Itself!", "body", "chest:2", 3, noon),
                          Entry(std::nullopt, longTitle, "", "", 0, noon.AddDays(1))});

    const auto list = Read();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    const auto& first = *(*list)[0];
    EXPECT_EQ(first.Notification->Id(), 11000);
    EXPECT_EQ(first.Notification->Title(), "Gold Doesn\u2019t Gather Itself!");
    EXPECT_EQ(first.Notification->Body(), "body");
    EXPECT_EQ(first.Notification->Data(), "chest:2");
    EXPECT_EQ(first.Notification->BadgeNumber(), 3);
    EXPECT_EQ(first.DeliveryTime, noon);
    EXPECT_EQ(first.DeliveryTime.Kind(), DateTimeKind::Local);
    EXPECT_FALSE(first.Scheduled());
    EXPECT_FALSE(first.Reschedule);
    EXPECT_FALSE((*list)[1]->Notification->Id());
    EXPECT_EQ((*list)[1]->Notification->Title(), longTitle);

    Write({Entry(-2, "T", "B", "D", 1, noon)});
    Bytes expected{1};
    Append32(expected, 1);
    expected.push_back(1);
    Append32(expected, 0xfffffffe);
    AppendString(expected, "T");
    AppendString(expected, "B");
    AppendString(expected, "D");
    Append32(expected, 1);
    Append64(expected, static_cast<std::uint64_t>(NoonTicks));
    EXPECT_EQ(ReadBytes(), expected);
}

TEST_F(NotificationFileTests, VersionZeroHasNoDataString) {
    Bytes file{0};
    Append32(file, 1);
    file.push_back(0);
    AppendString(file, "Title");
    AppendString(file, "Body");
    Append32(file, 4);
    Append64(file, static_cast<std::uint64_t>(NoonTicks));
    WriteBytes(file);
    const auto list = Read();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    const auto& entry = *(*list)[0];
    EXPECT_FALSE(entry.Notification->Id());
    EXPECT_EQ(entry.Notification->Title(), "Title");
    EXPECT_EQ(entry.Notification->Body(), "Body");
    EXPECT_EQ(entry.Notification->Data(), "");
    EXPECT_EQ(entry.Notification->BadgeNumber(), 4);
    EXPECT_EQ(entry.DeliveryTime.Ticks(), NoonTicks);
}

TEST_F(NotificationFileTests, NoFileIsNoListAndNoWarning) {
    EXPECT_FALSE(Read());
    EXPECT_EQ(logs->Count(Engine::LogLevel::Warning), 0);
}

TEST_F(NotificationFileTests, AFileCutShortAnywhereIsRefusedWhole) {
    for (const std::uint8_t version : {std::uint8_t{0}, std::uint8_t{1}}) {
        Bytes whole{version};
        Append32(whole, 2);
        for (int i = 0; i < 2; ++i) {
            whole.push_back(1);
            Append32(whole, 7 + static_cast<std::uint32_t>(i));
            AppendString(whole, "title");
            AppendString(whole, "body");
            if (version != 0) AppendString(whole, "data");
            Append32(whole, 0);
            Append64(whole, static_cast<std::uint64_t>(NoonTicks));
        }
        WriteBytes(whole);
        ASSERT_TRUE(Read()) << "version " << int(version);
        for (std::size_t size = 0; size < whole.size(); ++size) {
            WriteBytes(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)));
            const int warnings = logs->Count("is malformed and was ignored");
            EXPECT_FALSE(Read()) << "version " << int(version) << " cut at " << size;
            EXPECT_EQ(logs->Count("is malformed and was ignored"), warnings + 1) << "cut at " << size;
        }
    }
}

TEST_F(NotificationFileTests, ImpossibleFieldsAreRefusedWhole) {
    const auto entryWith = [](std::uint8_t version, std::uint32_t count, const Bytes& entry) {
        Bytes file{version};
        Append32(file, count);
        file.insert(file.end(), entry.begin(), entry.end());
        return file;
    };
    Bytes valid{0};
    AppendString(valid, "t");
    AppendString(valid, "b");
    AppendString(valid, "d");
    Append32(valid, 0);
    Append64(valid, static_cast<std::uint64_t>(NoonTicks));

    Bytes negativeLength{0, 0xff, 0xff, 0xff, 0xff, 0x0f};
    Bytes overlongLength{0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01};
    Bytes hasIdTwo = valid;
    hasIdTwo[0] = 2;
    Bytes negativeTicks = valid;
    for (std::size_t i = valid.size() - 8; i < valid.size(); ++i) negativeTicks[i] = 0xff;
    Bytes trailing = valid;
    trailing.push_back(0);

    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"a count of 2^31", entryWith(1, 0x80000000u, valid)},
        {"a count of 2^31 - 1", entryWith(1, 0x7fffffffu, valid)},
        {"a count beyond the entries", entryWith(1, 2, valid)},
        {"a negative string length", entryWith(1, 1, negativeLength)},
        {"a length of six groups", entryWith(1, 1, overlongLength)},
        {"a has-id byte of 2", entryWith(1, 1, hasIdTwo)},
        {"negative ticks", entryWith(1, 1, negativeTicks)},
        {"bytes after the last entry", entryWith(1, 1, trailing)},
        {"an unknown version", entryWith(2, 1, valid)},
    };
    WriteBytes(entryWith(1, 1, valid));
    ASSERT_TRUE(Read());
    for (const auto& c : cases) {
        WriteBytes(c.file);
        const int warnings = logs->Count("is malformed and was ignored");
        EXPECT_FALSE(Read()) << c.name;
        EXPECT_EQ(logs->Count("is malformed and was ignored"), warnings + 1) << c.name;
    }
}

} // namespace
