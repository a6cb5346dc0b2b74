#pragma once
// What every settings loader does around its own fields: the fields are read into a fresh record
// by a strict reader, and the record replaces `out` only when every member was right and read.
#include <string>
#include <string_view>
#include <utility>

#include "engine/json/AssetReader.h"
#include "engine/core/Prefab.h"
#include "engine/json/Json.h"

namespace Tovane::BaseServices::Utilities {

// An object template by its registered name; null when absent, null or empty. A name that no
// registered template has is refused.
inline Engine::PrefabRef ReadTemplate(Engine::AssetReader& reader, std::string_view name) {
    std::string templateName;
    reader.Optional(name, templateName);
    if (templateName.empty()) return nullptr;
    if (!Engine::Prefabs::Has(templateName))
        reader.Fail(name, "no object template is registered as '" + templateName + "'");
    return Engine::Prefabs::Find(templateName);
}

// Runs `read(reader, record)` over `json`, the asset `file`, then refuses unread members. On a
// Engine::AssetError returns false with its text (file and field) in `error`, leaving `out` as it was.
template <class T, class Read>
bool ReadSettings(const Engine::Json& json, const std::string& file, T& out, std::string& error, Read&& read) {
    try {
        T record;
        Engine::AssetReader reader(json, file);
        read(reader, record);
        reader.Finish();
        out = std::move(record);
        return true;
    } catch (const Engine::AssetError& e) {
        error = e.what();
        return false;
    }
}

} // namespace Tovane::BaseServices::Utilities
