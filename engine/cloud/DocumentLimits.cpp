#include "engine/cloud/DocumentLimits.h"

#include <cctype>

namespace Engine {

namespace {

bool IsNameText(const std::string& text, std::size_t maxLength) {
    if (text.empty() || text.size() > maxLength) return false;
    for (unsigned char c : text)
        if (!std::isalnum(c) && c != '_') return false;
    return true;
}

} // namespace

std::optional<std::string> DocumentLimits::CheckName(const std::string& name) {
    if (IsNameText(name, MaxNameLength)) return std::nullopt;
    return "a name must be 1 to " + std::to_string(MaxNameLength) + " letters, digits or '_'";
}

std::optional<std::string> DocumentLimits::CheckId(const std::string& id) {
    if (IsNameText(id, MaxIdLength)) return std::nullopt;
    return "a document id must be 1 to " + std::to_string(MaxIdLength) + " letters, digits or '_'";
}

std::optional<std::string> DocumentLimits::CheckFields(const Json& fields) {
    if (!fields.is_object()) return std::string("the fields must be a JSON object");
    if (fields.size() > MaxFields) return "at most " + std::to_string(MaxFields) + " fields";
    for (const auto& [name, value] : fields.items()) {
        if (auto error = CheckName(name)) return "field '" + name.substr(0, MaxNameLength) + "': " + *error;
        if (value.is_object() || value.is_array()) return "field '" + name + "' must hold a scalar";
        if (value.is_string() && value.get_ref<const std::string&>().size() > MaxStringBytes)
            return "field '" + name + "' is longer than " + std::to_string(MaxStringBytes) + " bytes";
    }
    return std::nullopt;
}

} // namespace Engine
