#pragma once
// Fills save records from JSON, as leniently as the serializers the texts come from: missing fields
// keep their current value, unknown ones are ignored, null empties a container. A value of the wrong
// type or out of range throws JsonReadError naming its path.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/DateTime.h"
#include "engine/json/Guid.h"
#include "engine/json/Json.h"
#include "engine/json/JsonPath.h"
#include "engine/json/JsonReadError.h"
#include "engine/json/JsonTraits.h"
#include "engine/json/TimeSpan.h"

namespace Engine {

class JsonReader {
public:
    JsonReader(const Json& object, JsonConvention convention, const JsonPath& path)
        : object(object), convention(convention), path(path) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        if (convention == JsonConvention::Record && SkippedByRecordConvention<T>::value) return;
        const auto it = object.find(name);
        if (it == object.end()) return;
        FromJson(*it, field, convention, path.Field(name));
    }

    template <class T>
    void ReadOnly(std::string_view, const T&, std::string_view = {}) {}

    JsonConvention Convention() const { return convention; }

    template <class T>
    static void FromJson(const Json& json, T& value, JsonConvention convention, const JsonPath& path);

private:
    [[noreturn]] static void Fail(const JsonPath& path, std::string_view expected, const Json& found);
    static std::int64_t ReadSigned(const Json& json, std::int64_t min, std::int64_t max, const JsonPath& path);
    static std::uint64_t ReadUnsigned(const Json& json, std::uint64_t max, const JsonPath& path);
    static double ReadDouble(const Json& json, const JsonPath& path);
    static float ReadFloat(const Json& json, const JsonPath& path);
    static DateTime ReadDateTime(const Json& json, const JsonPath& path);
    static TimeSpan ReadTimeSpan(const Json& json, const JsonPath& path);
    static Guid ReadGuid(const Json& json, const JsonPath& path);
    static std::int64_t ReadSignedKey(const std::string& key, std::int64_t min, std::int64_t max, const JsonPath& path);
    static std::uint64_t ReadUnsignedKey(const std::string& key, std::uint64_t max, const JsonPath& path);

    template <class I>
    static I ReadInteger(const Json& json, const JsonPath& path) {
        if constexpr (std::is_signed_v<I>) {
            return static_cast<I>(ReadSigned(json, std::numeric_limits<I>::min(), std::numeric_limits<I>::max(), path));
        } else {
            return static_cast<I>(ReadUnsigned(json, std::numeric_limits<I>::max(), path));
        }
    }

    template <class K>
    static K ReadKey(const std::string& key, const JsonPath& path) {
        if constexpr (std::is_same_v<K, std::string>) {
            return key;
        } else if constexpr (std::is_signed_v<K>) {
            return static_cast<K>(ReadSignedKey(key, std::numeric_limits<K>::min(), std::numeric_limits<K>::max(), path));
        } else {
            return static_cast<K>(ReadUnsignedKey(key, std::numeric_limits<K>::max(), path));
        }
    }

    const Json& object;
    JsonConvention convention;
    const JsonPath& path;
};

template <class T>
void JsonReader::FromJson(const Json& json, T& value, JsonConvention convention, const JsonPath& path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) Fail(path, "a boolean", json);
        value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(json, path));
    } else if constexpr (std::is_same_v<T, float>) {
        value = ReadFloat(json, path);
    } else if constexpr (std::is_same_v<T, double>) {
        value = ReadDouble(json, path);
    } else if constexpr (std::is_integral_v<T>) {
        value = ReadInteger<T>(json, path);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_null()) {
            value.clear();
        } else {
            if (!json.is_string()) Fail(path, "a string", json);
            value = json.get_ref<const std::string&>();
        }
    } else if constexpr (IsStdOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            typename T::value_type item{};
            FromJson(json, item, convention, path);
            value = std::move(item);
        }
    } else if constexpr (IsStdVector<T>::value) {
        value.clear();
        if (json.is_null()) return;
        if (!json.is_array()) Fail(path, "an array", json);
        value.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            FromJson(json[i], item, convention, path.Index(i));
            value.push_back(std::move(item));
        }
    } else if constexpr (IsOrderedMap<T>::value) {
        using Key = std::remove_cv_t<decltype(value.begin()->first)>;
        using Item = std::remove_cv_t<decltype(value.begin()->second)>;
        value.Clear();
        if (json.is_null()) return;
        if (!json.is_object()) Fail(path, "an object", json);
        for (auto it = json.begin(); it != json.end(); ++it) {
            const JsonPath itemPath = path.Field(it.key());
            Key key = ReadKey<Key>(it.key(), itemPath);
            Item item{};
            FromJson(it.value(), item, convention, itemPath);
            value.Set(key, std::move(item));
        }
    } else if constexpr (std::is_same_v<T, DateTime>) {
        value = ReadDateTime(json, path);
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        value = ReadTimeSpan(json, path);
    } else if constexpr (std::is_same_v<T, Guid>) {
        value = ReadGuid(json, path);
    } else if constexpr (JsonRecord<T>) {
        if (json.is_null()) {
            value = T{};
            return;
        }
        if (!json.is_object()) Fail(path, "an object", json);
        JsonReader reader(json, convention, path);
        value.Visit(reader);
    } else {
        static_assert(sizeof(T) == 0, "type not supported in save records (std::map? use OrderedMap)");
    }
}

} // namespace Engine
