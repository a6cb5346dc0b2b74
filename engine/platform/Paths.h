#pragma once
// Where the game's files live: the writable per-user data folder and the read-only assets.
// Each location is a setting with a sensible default, so tests and tools can redirect it.
#include <optional>
#include <string>

namespace Engine {

class Paths {
public:
    // The writable folder for saves and preferences; created (with parents) on first use.
    // Default: $XDG_DATA_HOME/<product>, else $HOME/.local/share/<product>.
    static std::string PersistentDataPath();
    // An empty string restores the default.
    static void SetPersistentDataPath(std::string dir);
    // The folder PersistentDataPath names, without creating it.
    static std::string PersistentDataFolder();

    // The read-only asset folder. Default: $QUELLOR_SOURCE_DIR/assets when that variable is set,
    // else the first "assets" folder found walking up from the executable's folder, then from
    // the current folder.
    static std::string AssetsPath();
    static void SetAssetsPath(std::string dir);

    // Assets read as plain files at run time. Default: AssetsPath()/streaming.
    static std::string StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::string dir);

    // Joins two path pieces with one separator; an absolute `b` wins, as with std::filesystem.
    static std::string Combine(const std::string& a, const std::string& b);

    // The first folder named `name` inside `start` or one of its ancestors, as an absolute path.
    static std::optional<std::string> FindFolderUpwards(const std::string& start, const std::string& name);
};

} // namespace Engine
