#pragma once
// Enum <-> integer conversions for saves and tables, with an optional range check. An enum states its
// valid range by specializing EnumBounds, or by ending with a `Count` enumerator (0..Count-1).
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

namespace Engine {

template <class E>
struct EnumBounds; // specialize with: static constexpr std::int64_t Min = ..., Max = ...;

template <class E>
concept HasEnumBounds = requires {
    { EnumBounds<E>::Min } -> std::convertible_to<std::int64_t>;
    { EnumBounds<E>::Max } -> std::convertible_to<std::int64_t>;
};

template <class E>
concept HasCountEnumerator = std::is_enum_v<E> && requires { E::Count; };

template <class E>
    requires std::is_enum_v<E>
constexpr std::underlying_type_t<E> EnumToInt(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

// nullopt outside the enum's declared range, or, for an enum without one, outside its underlying type.
template <class E>
    requires std::is_enum_v<E>
constexpr std::optional<E> IntToEnum(std::int64_t value) {
    using U = std::underlying_type_t<E>;
    std::int64_t min = 0;
    std::int64_t max = 0;
    if constexpr (HasEnumBounds<E>) {
        min = EnumBounds<E>::Min;
        max = EnumBounds<E>::Max;
    } else if constexpr (HasCountEnumerator<E>) {
        min = 0;
        max = static_cast<std::int64_t>(E::Count) - 1;
    } else {
        min = static_cast<std::int64_t>(std::numeric_limits<U>::min());
        // A 64-bit unsigned underlying type still only gets what int64 can carry.
        max = std::numeric_limits<U>::max() > static_cast<std::make_unsigned_t<U>>(std::numeric_limits<std::int64_t>::max())
                  ? std::numeric_limits<std::int64_t>::max()
                  : static_cast<std::int64_t>(std::numeric_limits<U>::max());
    }
    if (value < min || value > max) return std::nullopt;
    return static_cast<E>(static_cast<U>(value));
}

} // namespace Engine
