#pragma once
// A small typed key-value store for settings that must outlive the process (volume, last
// chosen team, tutorial flags). Kept in memory and written as one JSON file on Save().
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class PreferenceStore {
public:
    // Nothing is read until the first call that needs the values.
    explicit PreferenceStore(std::string filePath);

    const std::string& FilePath() const { return filePath; }

    // Each getter returns `defaultValue` when the key is missing or holds another type.
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Each setter replaces the key's value and type. Non-finite floats cannot be stored in the
    // file, so SetFloat ignores them with a warning.
    void SetFloat(std::string_view key, float value);
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file atomically when anything changed since it was loaded or last saved.
    // Bytes in strings that are not UTF-8 are saved as U+FFFD. False (and logged) on failure;
    // the values stay in memory and a later Save() tries again.
    bool Save();

private:
    using Value = std::variant<int, float, std::string>;

    // Caller holds `mutex`.
    void EnsureLoaded() const;
    void Load() const;
    void Store(std::string_view key, Value value);

    std::string filePath;
    mutable std::mutex mutex;
    mutable bool loaded = false;
    mutable bool dirty = false;
    mutable std::map<std::string, Value, std::less<>> values;
};

} // namespace Engine
