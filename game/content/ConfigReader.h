#pragma once
// Reads one JSON object of a config asset into typed fields, strictly: a missing required member,
// a value of the wrong type or range, an empty list that must hold something and a member that no
// field reads are all refused with ConfigError naming the file and the JSON path of the member.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/EnumUtil.h"
#include "engine/json/Json.h"

namespace Quellor::Game {

class ConfigError : public std::runtime_error {
public:
    ConfigError(std::string file, std::string path, const std::string& message);
    const std::string& File() const { return file; }
    const std::string& Path() const { return path; }

private:
    std::string file;
    std::string path;
};

enum class ListRule { AllowEmpty, NonEmpty };

class ConfigReader {
public:
    // `object` must outlive the reader. A value that is not an object is refused at once.
    ConfigReader(const Engine::Json& object, std::string file, std::string path = {});

    // The parsed document of an asset file, by its path relative to the assets folder; a file that
    // is missing, unreadable or not JSON is refused with ConfigError.
    static Engine::Json ReadAssetFile(const std::string& relativePath);

    const std::string& File() const { return file; }
    const std::string& Path() const { return path; }
    const Engine::Json& Json() const { return object; }
    bool Has(std::string_view name) const;

    // Scalars: bool, integers, float, double, std::string and enums (checked against their
    // EnumBounds or Count); vectors of those. Optional keeps `out` when the member is absent and
    // returns whether it was there; an explicit null empties a vector or string.
    template <class T>
    void Required(std::string_view name, T& out, ListRule rule = ListRule::AllowEmpty) {
        const Engine::Json* member = Member(name);
        if (member == nullptr) Fail(name, "is missing");
        ReadValue(*member, out, ChildPath(name), rule);
    }
    template <class T>
    bool Optional(std::string_view name, T& out, ListRule rule = ListRule::AllowEmpty) {
        const Engine::Json* member = Member(name);
        if (member == nullptr) return false;
        ReadValue(*member, out, ChildPath(name), rule);
        return true;
    }

    // A required object member, read by `read`; its unread members are refused afterwards.
    void Object(std::string_view name, const std::function<void(ConfigReader&)>& read);
    // A required array of objects, each read by `read` with its index.
    void Objects(std::string_view name, ListRule rule, const std::function<void(ConfigReader&, std::size_t)>& read);
    // The same for an optional member; false when it is absent (null counts as empty).
    bool OptionalObjects(std::string_view name, ListRule rule,
                         const std::function<void(ConfigReader&, std::size_t)>& read);

    // Refuses the value of member `name` (empty: this object itself).
    [[noreturn]] void Fail(std::string_view name, const std::string& message) const;
    // Refuses element `index` of member `name`.
    [[noreturn]] void FailAt(std::string_view name, std::size_t index, const std::string& message) const;
    // Refuses the first member that no Required/Optional/Object call named.
    void Finish() const;

private:
    const Engine::Json* Member(std::string_view name) const;
    std::string ChildPath(std::string_view name) const;
    [[noreturn]] void FailPath(const std::string& at, const std::string& message) const;
    [[noreturn]] void FailType(const std::string& at, std::string_view expected, const Engine::Json& found) const;
    std::int64_t ReadInteger(const Engine::Json& json, const std::string& at, std::int64_t min, std::int64_t max) const;
    double ReadNumber(const Engine::Json& json, const std::string& at) const;

    template <class T>
    void ReadValue(const Engine::Json& json, T& out, const std::string& at, ListRule rule) const {
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) FailType(at, "a boolean", json);
            out = json.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            const std::int64_t raw = ReadInteger(json, at, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max());
            const auto value = Engine::IntToEnum<T>(raw);
            if (!value) FailPath(at, "value " + std::to_string(raw) + " is not one of the allowed values");
            out = *value;
        } else if constexpr (std::is_same_v<T, float>) {
            const double value = ReadNumber(json, at);
            if (std::fabs(value) > std::numeric_limits<float>::max()) FailPath(at, "is out of range for a float");
            out = static_cast<float>(value);
        } else if constexpr (std::is_same_v<T, double>) {
            out = ReadNumber(json, at);
        } else if constexpr (std::is_integral_v<T>) {
            out = static_cast<T>(ReadInteger(json, at, std::numeric_limits<T>::min(),
                                             static_cast<std::int64_t>(std::numeric_limits<T>::max())));
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (json.is_null()) {
                out.clear();
            } else {
                if (!json.is_string()) FailType(at, "a string", json);
                out = json.get_ref<const std::string&>();
            }
        } else if constexpr (IsVector<T>::value) {
            out.clear();
            if (!json.is_null()) {
                if (!json.is_array()) FailType(at, "an array", json);
                for (std::size_t i = 0; i < json.size(); ++i) {
                    typename T::value_type item{};
                    ReadValue(json[i], item, at + "[" + std::to_string(i) + "]", ListRule::AllowEmpty);
                    out.push_back(std::move(item));
                }
            }
            if (rule == ListRule::NonEmpty && out.empty()) FailPath(at, "must not be empty");
        } else {
            static_assert(sizeof(T) == 0, "unsupported config field type");
        }
    }

    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};

    const Engine::Json& object;
    std::string file;
    std::string path;
    mutable std::set<std::string, std::less<>> seen;
};

} // namespace Quellor::Game
