#pragma once
// The shape of a valid guest account and the integers the range query indexes, checked the
// same way by every backend before anything is stored.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/cloud/GuestAccount.h"
#include "engine/json/Json.h"

namespace Engine {

class PlayerAccountRules {
public:
    static constexpr std::size_t UserIdLength = 28;
    static constexpr std::size_t MinSecretLength = 16;
    static constexpr std::size_t MaxSecretLength = 128;

    static bool IsValidUserId(const std::string& userId);
    static bool IsValidAccount(const GuestAccount& account);
    // The value the range query sees for a field: integers that fit 64 bits, nothing else.
    static std::optional<std::int64_t> IndexedInteger(const Json& value);
};

} // namespace Engine
