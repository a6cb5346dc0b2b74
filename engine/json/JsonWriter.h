#pragma once
// Turns save records into JSON under one of the two conventions. A record's Visit hands each field
// to the writer, which appends it to the object it is building; ToJson converts any supported value.
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/DateTime.h"
#include "engine/json/Guid.h"
#include "engine/json/Json.h"
#include "engine/json/JsonTraits.h"
#include "engine/json/TimeSpan.h"

namespace Engine {

class JsonWriter {
public:
    explicit JsonWriter(JsonConvention convention) : convention(convention), object(Json::object()) {}

    template <class T>
    void operator()(std::string_view name, const T& field) {
        Write(name, field);
    }

    template <class T>
    void ReadOnly(std::string_view name, const T& value, std::string_view recordName = {}) {
        Write(convention == JsonConvention::Record && !recordName.empty() ? recordName : name, value);
    }

    JsonConvention Convention() const { return convention; }
    Json TakeObject() { return std::move(object); }

    // Supported: bool, integers, float, double, std::string, enums (as integers), std::optional,
    // std::vector, OrderedMap with string or integer keys, DateTime, TimeSpan, Guid and records.
    template <class T>
    static Json ToJson(const T& value, JsonConvention convention);

private:
    template <class T>
    void Write(std::string_view name, const T& value) {
        if (convention == JsonConvention::Record && SkippedByRecordConvention<T>::value) return;
        object[std::string(name)] = ToJson(value, convention);
    }

    // Floats go through their own shortest text, so 0.1f is written 0.1 and not 0.10000000149011612.
    static Json FloatToJson(float value);
    // Non-finite values become "NaN", "Infinity" and "-Infinity" strings, which the reader accepts back.
    static Json DoubleToJson(double value);
    static std::string DateTimeText(const DateTime& value);

    JsonConvention convention;
    Json object;
};

template <class T>
Json JsonWriter::ToJson(const T& value, JsonConvention convention) {
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatToJson(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return DoubleToJson(value);
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(!std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> &&
                          !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>,
                      "character fields are not supported; store a std::string or an integer");
        return value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsStdOptional<T>::value) {
        if (value.has_value()) return ToJson(*value, convention);
        if (convention == JsonConvention::General) return nullptr;
        return ToJson(typename T::value_type{}, convention);
    } else if constexpr (IsStdVector<T>::value) {
        using Element = typename T::value_type;
        Json array = Json::array();
        for (const auto& element : value) array.push_back(ToJson<Element>(element, convention));
        return array;
    } else if constexpr (IsOrderedMap<T>::value) {
        using Key = std::remove_cv_t<decltype(value.begin()->first)>;
        static_assert(std::is_same_v<Key, std::string> || (std::is_integral_v<Key> && !std::is_same_v<Key, bool>),
                      "map keys must be std::string or an integer");
        Json map = Json::object();
        for (const auto& [key, item] : value) {
            if constexpr (std::is_same_v<Key, std::string>) {
                map[key] = ToJson(item, convention);
            } else {
                map[std::to_string(key)] = ToJson(item, convention);
            }
        }
        return map;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return DateTimeText(value);
    } else if constexpr (std::is_same_v<T, TimeSpan> || std::is_same_v<T, Guid>) {
        return value.ToString();
    } else if constexpr (JsonRecord<T>) {
        JsonWriter writer(convention);
        // Visit is one non-const member for reading and writing; the writer only reads the fields.
        const_cast<T&>(value).Visit(writer);
        return writer.TakeObject();
    } else {
        static_assert(sizeof(T) == 0, "type not supported in save records (std::map? use OrderedMap)");
    }
}

} // namespace Engine
