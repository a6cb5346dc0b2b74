#include "engine/platform/PreferenceStore.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"

namespace Engine {

PreferenceStore::PreferenceStore(std::string path) : filePath(std::move(path)) {}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex);
    EnsureLoaded();
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const float* value = std::get_if<float>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex);
    EnsureLoaded();
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const int* value = std::get_if<int>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex);
    EnsureLoaded();
    auto it = values.find(key);
    if (it == values.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value != nullptr ? *value : std::string(defaultValue);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("Preference '" + std::string(key) + "' not set: " + std::to_string(value) + " cannot be saved");
        return;
    }
    Store(key, value);
}

void PreferenceStore::SetInt(std::string_view key, int value) { Store(key, value); }

void PreferenceStore::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex);
    EnsureLoaded();
    return values.find(key) != values.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex);
    EnsureLoaded();
    auto it = values.find(key);
    if (it == values.end()) return;
    values.erase(it);
    dirty = true;
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(mutex);
    EnsureLoaded();
    if (values.empty()) return;
    values.clear();
    dirty = true;
}

bool PreferenceStore::Save() {
    std::lock_guard lock(mutex);
    EnsureLoaded();
    if (!dirty) return true;

    Json document = Json::object();
    for (const auto& [key, value] : values) {
        std::visit([&document, &key](const auto& v) { document[key] = v; }, value);
    }
    // DumpJson replaces bad UTF-8, so one odd string cannot make every other preference unsaveable.
    std::string text = DumpJson(document, 2) + "\n";

    std::string error;
    std::string folder = std::filesystem::path(filePath).parent_path().string();
    if ((!folder.empty() && !Files::CreateDirectories(folder, &error)) ||
        !Files::WriteAllBytesAtomic(filePath, text, &error)) {
        Log::Warning("Cannot save preferences: " + error);
        return false;
    }
    dirty = false;
    return true;
}

void PreferenceStore::EnsureLoaded() const {
    if (loaded) return;
    loaded = true;
    Load();
}

void PreferenceStore::Load() const {
    values.clear();
    FileReadResult file = Files::ReadAllBytes(filePath);
    if (file.status == FileStatus::NotFound) return;
    if (file.status == FileStatus::Error) {
        Log::Warning("Cannot read preferences, starting empty: " + file.error);
        return;
    }

    std::string parseError;
    std::optional<Json> parsed = ParseJson(file.data, &parseError);
    if (!parsed || !parsed->is_object()) {
        // Kept aside rather than overwritten so a player's settings can still be recovered by hand.
        std::string corruptPath = filePath + ".corrupt";
        std::string error;
        if (Files::Rename(filePath, corruptPath, &error)) {
            Log::Warning("Preferences file " + filePath + " is not valid (" + (parsed ? "not an object" : parseError) +
                         "); moved to " + corruptPath + " and starting empty");
        } else {
            Log::Warning("Preferences file " + filePath + " is not valid and could not be moved aside (" + error +
                         "); starting empty");
        }
        return;
    }

    for (const auto& [key, item] : parsed->items()) {
        if (item.is_string()) {
            values.emplace(key, item.get<std::string>());
        } else if (item.is_number_integer() && item.is_number_unsigned()) {
            auto number = item.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                values.emplace(key, static_cast<int>(number));
            } else {
                Log::Warning("Ignoring preference '" + key + "': integer out of range");
            }
        } else if (item.is_number_integer()) {
            auto number = item.get<std::int64_t>();
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                values.emplace(key, static_cast<int>(number));
            } else {
                Log::Warning("Ignoring preference '" + key + "': integer out of range");
            }
        } else if (item.is_number_float()) {
            auto number = static_cast<float>(item.get<double>());
            if (std::isfinite(number)) {
                values.emplace(key, number);
            } else {
                Log::Warning("Ignoring preference '" + key + "': number out of range");
            }
        } else {
            Log::Warning("Ignoring preference '" + key + "' of unsupported type " + item.type_name());
        }
    }
}

void PreferenceStore::Store(std::string_view key, Value value) {
    std::lock_guard lock(mutex);
    EnsureLoaded();
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else if (it->second == value) {
        return;
    } else {
        it->second = std::move(value);
    }
    dirty = true;
}

} // namespace Engine
