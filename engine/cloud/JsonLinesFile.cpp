#include "engine/cloud/JsonLinesFile.h"

#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/core/FileRotation.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace Engine {

namespace {

std::mutex& WriteMutex() {
    static std::mutex mutex;
    return mutex;
}

} // namespace

std::string JsonLinesFile::FullPath() const {
    return Paths::Combine(Paths::PersistentDataPath(), fileName);
}

bool JsonLinesFile::Append(const Json& line) {
    const std::string text = DumpJson(line) + "\n";
    std::string path;
    if (logFailures) {
        path = FullPath();
    } else {
        // PersistentDataPath logs when it cannot make the folder; a quiet file must not.
        const std::string folder = Paths::PersistentDataFolder();
        Files::CreateDirectories(folder);
        path = Paths::Combine(folder, fileName);
    }
    std::lock_guard lock(WriteMutex());
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size + text.size() > maxBytes) RotateFiles(path, 2);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (out) out.flush();
    if (out) return true;
    if (logFailures && lastFailedPath != path) {
        lastFailedPath = path;
        Log::Error("Cannot append to " + path);
    }
    return false;
}

} // namespace Engine
