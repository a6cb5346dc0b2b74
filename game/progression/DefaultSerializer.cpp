#include "game/progression/DefaultSerializer.h"

#include <cstring>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/progression/GameNotificationsPlatform.h"

namespace Quellor::Game {

namespace {

// Smallest entry: has-id byte, empty strings (no data string in version 0), badge and ticks.
constexpr std::size_t MinimumEntrySize(std::uint8_t version) { return 1 + (version == 0 ? 2 : 3) + 4 + 8; }

class MalformedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void WriteLittleEndian(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void WriteString(std::string& out, const std::string& text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
        out.push_back(static_cast<char>((length & 0x7f) | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<char>(length));
    out += text;
}

// Reads the file's fields, never past its end; any field that does not fit throws MalformedFile.
class Reader {
public:
    explicit Reader(const std::string& bytes) : data(bytes) {}

    std::size_t Remaining() const { return data.size() - position; }
    bool AtEnd() const { return position == data.size(); }

    std::uint8_t Byte(const char* field) {
        Need(1, field);
        return static_cast<std::uint8_t>(data[position++]);
    }
    std::int32_t Int32(const char* field) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Unsigned(4, field))); }
    std::int64_t Int64(const char* field) { return static_cast<std::int64_t>(Unsigned(8, field)); }

    std::string String(const char* field) {
        // At most five groups carry a 32-bit length; a length above the int range is negative.
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) throw MalformedFile(std::string("the length of the ") + field + " is too long");
            const std::uint8_t b = Byte(field);
            length |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if ((b & 0x80) == 0) break;
        }
        if (length > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            throw MalformedFile(std::string("the ") + field + " has a negative length");
        Need(static_cast<std::size_t>(length), field);
        std::string text = data.substr(position, static_cast<std::size_t>(length));
        position += static_cast<std::size_t>(length);
        return text;
    }

private:
    std::uint64_t Unsigned(int bytes, const char* field) {
        Need(static_cast<std::size_t>(bytes), field);
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(data[position + static_cast<std::size_t>(i)])) << (8 * i);
        position += static_cast<std::size_t>(bytes);
        return value;
    }
    void Need(std::size_t bytes, const char* field) const {
        if (bytes > Remaining()) throw MalformedFile(std::string("the file ends inside the ") + field);
    }

    const std::string& data;
    std::size_t position = 0;
};

} // namespace

void DefaultSerializer::Serialize(const PendingNotificationList& notifications) {
    std::string out;
    out.push_back(static_cast<char>(Version));
    WriteLittleEndian(out, static_cast<std::uint32_t>(notifications.size()), 4);
    for (const auto& pending : notifications) {
        const GameNotification& notification = *pending->Notification;
        out.push_back(notification.Id() ? 1 : 0);
        if (notification.Id()) WriteLittleEndian(out, static_cast<std::uint32_t>(*notification.Id()), 4);
        WriteString(out, notification.Title());
        WriteString(out, notification.Body());
        WriteString(out, notification.Data());
        WriteLittleEndian(out, static_cast<std::uint32_t>(notification.BadgeNumber()), 4);
        WriteLittleEndian(out, static_cast<std::uint64_t>(pending->DeliveryTime.Ticks()), 8);
    }
    std::string error;
    if (!Engine::Files::WriteAllBytesAtomic(filename, out, &error))
        Engine::Log::Error("Exception writing " + filename + ": " + error);
}

std::optional<PendingNotificationList> DefaultSerializer::Deserialize(GameNotificationsPlatform& platform) {
    const Engine::FileReadResult file = Engine::Files::ReadAllBytes(filename);
    if (file.status == Engine::FileStatus::NotFound) return std::nullopt;
    if (!file.Ok()) {
        Engine::Log::Error("Exception reading " + filename + ": " + file.error);
        return std::nullopt;
    }
    try {
        Reader reader(file.data);
        const std::uint8_t version = reader.Byte("version");
        if (version > Version) throw MalformedFile("unknown version " + std::to_string(version));
        const std::int32_t count = reader.Int32("count");
        if (count < 0) throw MalformedFile("a negative count");
        if (static_cast<std::size_t>(count) > reader.Remaining() / MinimumEntrySize(version))
            throw MalformedFile("a count of " + std::to_string(count) + " does not fit the file");
        PendingNotificationList list;
        for (std::int32_t i = 0; i < count; ++i) {
            auto notification = platform.CreateNotification();
            const std::uint8_t hasId = reader.Byte("has-id byte");
            if (hasId > 1) throw MalformedFile("a has-id byte of " + std::to_string(hasId));
            if (hasId == 1) notification->SetId(reader.Int32("id"));
            notification->SetTitle(reader.String("title"));
            notification->SetBody(reader.String("body"));
            if (version != 0) notification->SetData(reader.String("data"));
            notification->SetBadgeNumber(reader.Int32("badge"));
            const std::int64_t ticks = reader.Int64("delivery time");
            if (ticks < 0 || ticks > Engine::DateTime::MaxTicks) throw MalformedFile("a delivery time out of range");
            list.push_back(std::make_shared<PendingNotification>(
                notification, Engine::DateTime(ticks, Engine::DateTimeKind::Local), false));
        }
        if (!reader.AtEnd()) throw MalformedFile("bytes after the last entry");
        return list;
    } catch (const MalformedFile& e) {
        Engine::Log::Warning(filename + " is malformed and was ignored: " + e.what());
        return std::nullopt;
    }
}

} // namespace Quellor::Game
