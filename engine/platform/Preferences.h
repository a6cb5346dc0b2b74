#pragma once
// The process-wide preference store, kept as "prefs.json" in the persistent data folder.
// Game code uses these static calls; the store behind them is created on first use.
#include <string>
#include <string_view>

namespace Engine {

class PreferenceStore;

class Preferences {
public:
    // See PreferenceStore for what each call guarantees.
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetFloat(std::string_view key, float value);
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();

    // Drops the in-memory values without saving; the next call reads the file again from the
    // persistent data folder as it is then (tests call this after changing that folder).
    static void Reload();

    // The file the store reads and writes, under the current persistent data folder.
    static std::string FilePath();

    static constexpr const char* FileName = "prefs.json";
};

} // namespace Engine
