#pragma once
// What every settings loader does around its own fields: the fields are read into a fresh record
// by a strict reader, and the record replaces `out` only when every member was right and read.
#include <string>
#include <utility>

#include "BaseScripts/Runtime/Utilities/SettingsReader.h"
#include "engine/json/Json.h"

namespace Tovane::BaseServices::Utilities {

// Runs `read(reader, record)` over `json`, the asset `file`, then refuses unread members. On a
// SettingsError returns false with its text (file and field) in `error`, leaving `out` as it was.
template <class T, class Read>
bool ReadSettings(const Engine::Json& json, const std::string& file, T& out, std::string& error, Read&& read) {
    try {
        T record;
        SettingsReader reader(json, file);
        read(reader, record);
        reader.Finish();
        out = std::move(record);
        return true;
    } catch (const SettingsError& e) {
        error = e.what();
        return false;
    }
}

} // namespace Tovane::BaseServices::Utilities
