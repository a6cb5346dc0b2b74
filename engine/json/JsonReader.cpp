#include "engine/json/JsonReader.h"

#include <charconv>

namespace Engine {

namespace {

// 2^63 and 2^64 as doubles: the first values past the integer ranges.
constexpr double TwoPow63 = 9223372036854775808.0;
constexpr double TwoPow64 = 18446744073709551616.0;

std::string Describe(const Json& json) {
    if (json.is_number_float()) return "the number " + DumpJson(json);
    if (json.is_number()) return "the integer " + DumpJson(json);
    return std::string(json.type_name());
}

[[noreturn]] void OutOfRange(const JsonPath& path, const Json& found) {
    throw JsonReadError(path.ToString(), DumpJson(found) + " is out of range");
}

} // namespace

void JsonReader::Fail(const JsonPath& path, std::string_view expected, const Json& found) {
    throw JsonReadError(path.ToString(), "expected " + std::string(expected) + ", found " + Describe(found));
}

std::int64_t JsonReader::ReadSigned(const Json& json, std::int64_t min, std::int64_t max, const JsonPath& path) {
    std::int64_t result = 0;
    if (json.is_number_unsigned()) {
        const auto u = json.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(max)) OutOfRange(path, json);
        result = static_cast<std::int64_t>(u);
    } else if (json.is_number_integer()) {
        result = json.get<std::int64_t>();
    } else if (json.is_number_float()) {
        // Whole numbers written as 5.0 are accepted, as the general serializer does.
        const double d = json.get<double>();
        if (std::trunc(d) != d) Fail(path, "an integer", json);
        if (!(d >= -TwoPow63 && d < TwoPow63)) OutOfRange(path, json);
        result = static_cast<std::int64_t>(d);
    } else {
        Fail(path, "an integer", json);
    }
    if (result < min || result > max) OutOfRange(path, json);
    return result;
}

std::uint64_t JsonReader::ReadUnsigned(const Json& json, std::uint64_t max, const JsonPath& path) {
    std::uint64_t result = 0;
    if (json.is_number_unsigned()) {
        result = json.get<std::uint64_t>();
    } else if (json.is_number_integer()) {
        OutOfRange(path, json); // nlohmann stores non-negative integers as unsigned
    } else if (json.is_number_float()) {
        const double d = json.get<double>();
        if (std::trunc(d) != d) Fail(path, "an integer", json);
        if (!(d >= 0 && d < TwoPow64)) OutOfRange(path, json);
        result = static_cast<std::uint64_t>(d);
    } else {
        Fail(path, "an integer", json);
    }
    if (result > max) OutOfRange(path, json);
    return result;
}

double JsonReader::ReadDouble(const Json& json, const JsonPath& path) {
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<double>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    Fail(path, "a number", json);
}

float JsonReader::ReadFloat(const Json& json, const JsonPath& path) {
    const double d = ReadDouble(json, path);
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) OutOfRange(path, json);
    return static_cast<float>(d);
}

DateTime JsonReader::ReadDateTime(const Json& json, const JsonPath& path) {
    if (!json.is_string()) Fail(path, "a date-time string", json);
    const auto parsed = DateTime::ParseIso8601(json.get_ref<const std::string&>());
    if (!parsed) Fail(path, "an ISO 8601 date-time", json);
    return *parsed;
}

TimeSpan JsonReader::ReadTimeSpan(const Json& json, const JsonPath& path) {
    if (!json.is_string()) Fail(path, "a time span string", json);
    const auto parsed = TimeSpan::Parse(json.get_ref<const std::string&>());
    if (!parsed) Fail(path, "a time span like \"1.02:03:04\"", json);
    return *parsed;
}

Guid JsonReader::ReadGuid(const Json& json, const JsonPath& path) {
    if (!json.is_string()) Fail(path, "a GUID string", json);
    const auto parsed = Guid::TryParse(json.get_ref<const std::string&>());
    if (!parsed) Fail(path, "a GUID", json);
    return *parsed;
}

std::int64_t JsonReader::ReadSignedKey(const std::string& key, std::int64_t min, std::int64_t max, const JsonPath& path) {
    std::int64_t value = 0;
    const auto result = std::from_chars(key.data(), key.data() + key.size(), value);
    if (result.ec != std::errc{} || result.ptr != key.data() + key.size() || value < min || value > max) {
        throw JsonReadError(path.ToString(), "key \"" + key + "\" is not a valid integer key");
    }
    return value;
}

std::uint64_t JsonReader::ReadUnsignedKey(const std::string& key, std::uint64_t max, const JsonPath& path) {
    std::uint64_t value = 0;
    const auto result = std::from_chars(key.data(), key.data() + key.size(), value);
    if (result.ec != std::errc{} || result.ptr != key.data() + key.size() || value > max) {
        throw JsonReadError(path.ToString(), "key \"" + key + "\" is not a valid integer key");
    }
    return value;
}

} // namespace Engine
