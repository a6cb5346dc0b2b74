#pragma once
// The save files' I/O: whole files read and replaced atomically, binary-safe. Writes of one path,
// synchronous or not, are ordered so that the latest requested content is what stays on disk.
#include <string>
#include <string_view>

#include "engine/platform/Files.h"
#include "engine/tasks/Task.h"

namespace Tovane::BaseServices::Utilities {

class FileUtilities {
public:
    // Creates the folder when needed and replaces the file; a failure is logged and returns false,
    // leaving the previous file whole.
    static bool SaveFile(const std::string& savePath, std::string_view saveData);
    // NotFound for a missing file; other failures are logged and reported as Error. A UTF-8
    // byte-order mark at the start is dropped.
    static Engine::FileReadResult ReadFile(const std::string& savePath);
    // The write runs on a worker thread. Requests for a path that is still being written wait, and
    // only the newest of them is written; each task completes once its content or a newer one was
    // handled, and faults (after the failure was logged) when that write failed.
    static Engine::Task<void> SaveFileAsync(const std::string& savePath, std::string saveData);
    // As ReadFile, on a worker thread.
    static Engine::Task<Engine::FileReadResult> ReadFileAsync(const std::string& savePath);
    // True for an existing file (not a folder).
    static bool CheckFileExist(const std::string& savePath);

    // The log line of a failed read or write, followed by the cause.
    static constexpr std::string_view ErrorMessage = "Error occured when trying to save event data: ";
};

} // namespace Tovane::BaseServices::Utilities
