#pragma once
// The limits every backend enforces on a write, so a client cannot fill the shared store:
// names of letters, digits and '_', scalar values only, strings and field counts capped.
#include <cstddef>
#include <optional>
#include <string>

#include "engine/json/Json.h"

namespace Engine {

class DocumentLimits {
public:
    static constexpr std::size_t MaxNameLength = 64;
    static constexpr std::size_t MaxIdLength = 64;
    static constexpr std::size_t MaxFields = 16;
    static constexpr std::size_t MaxStringBytes = 256;
    static constexpr int MaxQueryLimit = 1000;

    // Why a collection name, document id or field set is refused; nullopt when it is fine.
    static std::optional<std::string> CheckName(const std::string& name);
    static std::optional<std::string> CheckId(const std::string& id);
    static std::optional<std::string> CheckFields(const Json& fields);
};

} // namespace Engine
