/*
 * Converts profiles to and from the JSON fields of their cloud document. Writing gives an unset
 * value an explicit null; reading checks the kind of each field on its own, so one bad value costs
 * that field and not the profile. Both directions spell out the same four field names, which must
 * stay in step.
 */
#include "game/online/PlayerDataDocument.h"

#include <charconv>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game/online/PlayerNameLimit.h"

namespace Quellor::Game {

namespace {

void LogWrongField(const char* field, const Engine::Json& value) {
    Engine::Log::Info(std::string("CloudDatabaseProvider:ToPlayerData: field \"") + field +
                      "\" is not what a profile holds: " + Engine::DumpJson(value) + "; read as null");
}

// Null for an absent or null field; a non-text value is logged and read as null.
std::optional<std::string> ReadText(const Engine::Json& fields, const char* field) {
    const auto it = fields.find(field);
    // Absent and null are normal for a profile and pass without a log line.
    if (it == fields.end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    LogWrongField(field, *it);
    return std::nullopt;
}

// An integer, or the text of one, within int; anything else is none.
std::optional<int> ReadCup(const Engine::Json& fields) {
    const auto it = fields.find("player_cup");
    if (it == fields.end() || it->is_null()) return std::nullopt;
    long long value = 0;
    bool ok = false;
    if (it->is_number_integer()) {
        value = it->get<long long>();
        ok = true;
    } else if (it->is_number_unsigned()) {
        const unsigned long long u = it->get<unsigned long long>();
        ok = u <= static_cast<unsigned long long>(std::numeric_limits<int>::max());
        value = static_cast<long long>(u);
    } else if (it->is_string()) {
        const std::string text = it->get<std::string>();
        // from_chars takes no leading space or plus sign and stops at the first character that
        // does not fit, so the end check matters: "12a" parses as 12 but is refused for the
        // leftover letter. Empty text yields an error.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        ok = error == std::errc() && end == text.data() + text.size();
    }
    // Guards the narrowing cast: the text "2147483648" fits a long long but is one above the
    // largest int, so it is logged and read as none.
    if (ok && value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        return static_cast<int>(value);
    LogWrongField("player_cup", *it);
    return std::nullopt;
}

Engine::Json TextOrNull(const std::optional<std::string>& text) {
    return text ? Engine::Json(*text) : Engine::Json(nullptr);
}

} // namespace

Engine::Json PlayerDataDocument::ToFields(const PlayerData& playerData) {
    Engine::Json fields = Engine::Json::object();
    fields["player_id"] = TextOrNull(playerData.PlayerId);
    // Capped on the way out only; ToPlayerData keeps a longer stored name as it is.
    fields["player_name"] =
        playerData.PlayerName ? Engine::Json(CapPlayerName(*playerData.PlayerName)) : Engine::Json(nullptr);
    fields["player_cup"] = playerData.PlayerCup ? Engine::Json(*playerData.PlayerCup) : Engine::Json(nullptr);
    fields["player_icon"] = TextOrNull(playerData.PlayerIcon);
    return fields;
}

PlayerData PlayerDataDocument::ToPlayerData(const Engine::Json& fields) {
    PlayerData data;
    // The field lookups need an object; an array or a bare value gives a profile with nothing set.
    if (!fields.is_object()) {
        Engine::Log::Info("CloudDatabaseProvider:ToPlayerData: the document is not an object; read as empty");
        return data;
    }
    data.PlayerId = ReadText(fields, "player_id");
    data.PlayerName = ReadText(fields, "player_name");
    data.PlayerCup = ReadCup(fields);
    data.PlayerIcon = ReadText(fields, "player_icon");
    return data;
}

} // namespace Quellor::Game
