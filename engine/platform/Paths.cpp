#include "engine/platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/Files.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

struct PathSettings {
    std::mutex mutex;
    std::string persistentDataPath;
    std::string assetsPath;
    std::string streamingAssetsPath;
    std::set<std::string> creationFailuresLogged;
};

PathSettings& Settings() {
    static PathSettings settings;
    return settings;
}

std::string Setting(std::string PathSettings::*field) {
    auto& settings = Settings();
    std::lock_guard lock(settings.mutex);
    return settings.*field;
}

void SetSetting(std::string PathSettings::*field, std::string value) {
    auto& settings = Settings();
    std::lock_guard lock(settings.mutex);
    settings.*field = std::move(value);
}

std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::string HomeFolder() {
    std::string home = EnvOrEmpty("HOME");
    if (!home.empty()) return home;
    // No HOME (some service launches): ask the user database instead.
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] != '\0') {
        return found->pw_dir;
    }
    return {};
}

std::string DefaultPersistentDataPath() {
    const std::string product = ApplicationInfo::ProductName();
    // Relative values of XDG_DATA_HOME are invalid and must be ignored.
    std::string xdg = EnvOrEmpty("XDG_DATA_HOME");
    if (!xdg.empty() && fs::path(xdg).is_absolute()) return Paths::Combine(xdg, product);
    std::string home = HomeFolder();
    if (!home.empty()) return Paths::Combine(Paths::Combine(home, ".local/share"), product);
    std::error_code ec;
    return Paths::Combine(fs::temp_directory_path(ec).string(), product);
}

std::string ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

// The search walks the file system, so it runs once; the executable does not move.
const std::string& WalkedAssetsPath() {
    static const std::string found = [] {
        std::string exeFolder = ExecutableFolder();
        if (!exeFolder.empty()) {
            if (auto hit = Paths::FindFolderUpwards(exeFolder, "assets")) return *hit;
        }
        std::error_code ec;
        fs::path cwd = fs::current_path(ec);
        if (!ec) {
            if (auto hit = Paths::FindFolderUpwards(cwd.string(), "assets")) return *hit;
        }
        std::string fallback = Paths::Combine(exeFolder.empty() ? cwd.string() : exeFolder, "assets");
        Log::Warning("No assets folder found near the executable or the current folder; using " + fallback);
        return fallback;
    }();
    return found;
}

} // namespace

std::string Paths::PersistentDataFolder() {
    std::string path = Setting(&PathSettings::persistentDataPath);
    return path.empty() ? DefaultPersistentDataPath() : path;
}

std::string Paths::PersistentDataPath() {
    std::string path = Setting(&PathSettings::persistentDataPath);
    if (path.empty()) path = DefaultPersistentDataPath();
    std::error_code ec;
    if (!fs::is_directory(path, ec)) {
        std::string error;
        if (!Files::CreateDirectories(path, &error)) {
            auto& settings = Settings();
            bool firstTime;
            {
                std::lock_guard lock(settings.mutex);
                firstTime = settings.creationFailuresLogged.insert(path).second;
            }
            if (firstTime) Log::Error("Persistent data folder unavailable: " + error);
        }
    }
    return path;
}

void Paths::SetPersistentDataPath(std::string dir) { SetSetting(&PathSettings::persistentDataPath, std::move(dir)); }

std::string Paths::AssetsPath() {
    std::string path = Setting(&PathSettings::assetsPath);
    if (!path.empty()) return path;
    std::string sourceDir = EnvOrEmpty("QUELLOR_SOURCE_DIR");
    if (!sourceDir.empty()) return Combine(sourceDir, "assets");
    return WalkedAssetsPath();
}

void Paths::SetAssetsPath(std::string dir) { SetSetting(&PathSettings::assetsPath, std::move(dir)); }

std::string Paths::StreamingAssetsPath() {
    std::string path = Setting(&PathSettings::streamingAssetsPath);
    return path.empty() ? Combine(AssetsPath(), "streaming") : path;
}

void Paths::SetStreamingAssetsPath(std::string dir) {
    SetSetting(&PathSettings::streamingAssetsPath, std::move(dir));
}

std::string Paths::Combine(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return (fs::path(a) / fs::path(b)).string();
}

std::optional<std::string> Paths::FindFolderUpwards(const std::string& start, const std::string& name) {
    std::error_code ec;
    fs::path folder = fs::absolute(start, ec);
    if (ec) return std::nullopt;
    folder = folder.lexically_normal();
    if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path(); // "a/b/" -> "a/b"
    for (;;) {
        fs::path candidate = folder / name;
        if (fs::is_directory(candidate, ec)) return candidate.string();
        fs::path parent = folder.parent_path();
        if (parent.empty() || parent == folder) return std::nullopt;
        folder = parent;
    }
}

} // namespace Engine
