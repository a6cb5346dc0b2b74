#pragma once
// The one strict reader of JSON config assets. Every asset type reads its
// object through it, and every refusal is an AssetError naming the file and the
// JSON path of the member at fault: a missing required member, a value of the
// wrong type or range, an empty list that must hold something, and a member
// that no read named (unknown fields are always refused).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/EnumUtil.h"
#include "engine/json/Json.h"

namespace Engine {

class AssetError : public std::runtime_error {
public:
    AssetError(std::string file, std::string path, const std::string& message);
    const std::string& File() const { return file; }
    const std::string& Path() const { return path; }

private:
    std::string file;
    std::string path;
};

enum class ListRule { AllowEmpty, NonEmpty };

class AssetReader {
public:
    // Documents nested deeper than this are refused before anything walks them.
    static constexpr int MaxDepth = 128;

    // `object` must outlive the reader. A value that is not an object is refused
    // at once.
    AssetReader(const Json& object, std::string file, std::string path = {});

    // Parses an asset's text; text that is not JSON, or nests deeper than
    // MaxDepth, is refused with AssetError naming `file`.
    static Engine::Json Parse(std::string_view text, const std::string& file);

    const std::string& File() const { return file; }
    const std::string& Path() const { return path; }
    const Engine::Json& Document() const { return object; }
    bool Has(std::string_view name) const;
    // The raw value of a member whose shape a caller reads by hand, marked as read; null when absent.
    const Engine::Json* Raw(std::string_view name) const { return Member(name); }

    // Scalars: bool, integers, float, double, std::string, enums (checked against
    // their EnumBounds or Count), Vector2 and Vector3 ({"x":1,"y":2,"z":3};
    // missing coordinates are 0); vectors of those. Optional keeps `out` when the
    // member is absent and returns whether it was there; an explicit null empties
    // a vector or string.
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
        if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>)
            if (member->is_null()) return false;
        ReadValue(*member, out, ChildPath(name), rule);
        return true;
    }

    // An optional number that must lie in [min, max]; the refusal states the range and the value
    // found ("expected an integer from 0 to 1024, found -1", "expected a number of at least 0, ...").
    template <class T>
    bool OptionalInRange(std::string_view name, T& out, T min, T max) {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
        const Engine::Json* member = Member(name);
        if (member == nullptr) return false;
        const std::string at = ChildPath(name);
        if constexpr (std::is_integral_v<T>) {
            if (!member->is_number_integer()) FailType(at, "an integer", *member);
            const bool isUnsigned = member->is_number_unsigned();
            const bool above = isUnsigned ? member->get<std::uint64_t>() > static_cast<std::uint64_t>(max)
                                          : member->get<std::int64_t>() > static_cast<std::int64_t>(max);
            const bool below = !isUnsigned && member->get<std::int64_t>() < static_cast<std::int64_t>(min);
            if (above || below) FailRange(at, static_cast<double>(min), static_cast<double>(max), true, *member);
            out = member->get<T>();
        } else {
            if (!member->is_number()) FailType(at, "a number", *member);
            const double value = member->get<double>();
            if (!std::isfinite(value) || value < min || value > max)
                FailRange(at, static_cast<double>(min), static_cast<double>(max), false, *member);
            out = static_cast<T>(value);
        }
        return true;
    }
    // An optional enumeration stored as its integer, accepting only the listed values.
    template <class E>
    bool OptionalOneOf(std::string_view name, E& out, std::initializer_list<E> allowed) {
        const Engine::Json* member = Member(name);
        if (member == nullptr) return false;
        if (member->is_number_integer())
            for (E value : allowed)
                if (*member == static_cast<std::int64_t>(value)) {
                    out = value;
                    return true;
                }
        FailType(ChildPath(name), "one of the enumeration's values", *member);
    }

    // A required object member, read by `read`; its unread members are refused
    // afterwards.
    void Object(std::string_view name, const std::function<void(AssetReader&)>& read);
    // The same for an optional member; false when it is absent or null.
    bool OptionalObject(std::string_view name, const std::function<void(AssetReader&)>& read);
    // A required array of objects, each read by `read` with its index.
    void Objects(std::string_view name, ListRule rule, const std::function<void(AssetReader&, std::size_t)>& read);
    // The same for an optional member; false when it is absent (null counts as
    // empty).
    bool OptionalObjects(std::string_view name, ListRule rule, const std::function<void(AssetReader&, std::size_t)>& read);

    // Refuses the value of member `name` (empty: this object itself).
    [[noreturn]] void Fail(std::string_view name, const std::string& message) const;
    // Refuses element `index` of member `name`.
    [[noreturn]] void FailAt(std::string_view name, std::size_t index, const std::string& message) const;
    // Refuses the first member that no read named.
    void Finish() const;

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};

    const Engine::Json* Member(std::string_view name) const;
    std::string ChildPath(std::string_view name) const;
    [[noreturn]] void FailPath(const std::string& at, const std::string& message) const;
    [[noreturn]] void FailType(const std::string& at, std::string_view expected, const Engine::Json& found) const;
    [[noreturn]] void FailRange(const std::string& at, double min, double max, bool integer, const Engine::Json& found) const;
    std::int64_t ReadInteger(const Engine::Json& json, const std::string& at, std::int64_t min, std::int64_t max) const;
    double ReadNumber(const Engine::Json& json, const std::string& at) const;
    float ReadFloat(const Engine::Json& json, const std::string& at) const;
    Vector3 ReadVector(const Engine::Json& json, const std::string& at, bool withZ) const;

    template <class T>
    void ReadValue(const Engine::Json& json, T& out, const std::string& at, ListRule rule) const {
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) FailType(at, "a boolean", json);
            out = json.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            const std::int64_t raw =
                ReadInteger(json, at, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
            const auto value = Engine::IntToEnum<T>(raw);
            if (!value) FailPath(at, "value " + std::to_string(raw) + " is not one of the allowed values");
            out = *value;
        } else if constexpr (std::is_same_v<T, float>) {
            out = ReadFloat(json, at);
        } else if constexpr (std::is_same_v<T, double>) {
            out = ReadNumber(json, at);
        } else if constexpr (std::is_integral_v<T>) {
            out = static_cast<T>(
                ReadInteger(json, at, std::numeric_limits<T>::min(), static_cast<std::int64_t>(std::numeric_limits<T>::max())));
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (json.is_null()) {
                out.clear();
            } else {
                if (!json.is_string()) FailType(at, "a string", json);
                out = json.get_ref<const std::string&>();
            }
        } else if constexpr (std::is_same_v<T, Vector2>) {
            const Vector3 v = ReadVector(json, at, false);
            out = Vector2(v.x, v.y);
        } else if constexpr (std::is_same_v<T, Vector3>) {
            out = ReadVector(json, at, true);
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
            static_assert(sizeof(T) == 0, "unsupported asset field type");
        }
    }

    const Engine::Json& object;
    std::string file;
    std::string path;
    mutable std::set<std::string, std::less<>> seen;
};

} // namespace Engine
