/*
 * Judges accounts by length and character class and turns JSON numbers into signed 64-bit index
 * keys, keeping no state between calls.
 */
#include "engine/cloud/PlayerAccountRules.h"

#include <cctype>
#include <limits>

namespace Engine {

bool PlayerAccountRules::IsValidUserId(const std::string& userId) {
    if (userId.size() != UserIdLength) return false;
    for (unsigned char c : userId)
        if (!std::isalnum(c)) return false;
    return true;
}

bool PlayerAccountRules::IsValidAccount(const GuestAccount& account) {
    return IsValidUserId(account.userId) && account.secret.size() >= MinSecretLength &&
           account.secret.size() <= MaxSecretLength;
}

std::optional<std::int64_t> PlayerAccountRules::IndexedInteger(const Json& value) {
    // Unsigned values are tested before the cast: 9223372036854775807 passes, while one more gives
    // nullopt instead of wrapping to a negative key.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(v);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return std::nullopt;
}

} // namespace Engine
