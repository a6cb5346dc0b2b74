#pragma once
// The save files' I/O: whole files read and replaced atomically, binary-safe. Every write goes
// through the one background writer, so writes of one path, synchronous or not, land in order
// and the latest requested content is what stays on disk; reads see a text still owed at once.
#include <string>
#include <string_view>

#include "engine/platform/Files.h"
#include "engine/tasks/Task.h"

namespace Tovane::BaseServices::Utilities {

class FileUtilities {
public:
    // Hands the new content to the writer and returns at once. The writer creates the folder when
    // needed and replaces the file; a failure is logged there and leaves the previous file whole.
    static void SaveFile(const std::string& savePath, std::string saveData);
    // NotFound for a missing file; other failures are logged and reported as Error. A UTF-8
    // byte-order mark at the start is dropped.
    static Engine::FileReadResult ReadFile(const std::string& savePath);
    // As SaveFile; the task completes once its content or a newer one was handled, and faults
    // (after the failure was logged) when that write failed.
    static Engine::Task<void> SaveFileAsync(const std::string& savePath, std::string saveData);
    // As ReadFile, on a worker thread.
    static Engine::Task<Engine::FileReadResult> ReadFileAsync(const std::string& savePath);
    // True for an existing file (not a folder), or one with a write still owed.
    static bool CheckFileExist(const std::string& savePath);
    // Blocks until every write requested so far has landed (at quit, and before a file is moved).
    static void Flush();

    // The log line of a failed read or write, followed by the cause.
    static constexpr std::string_view ErrorMessage = "Error occured when trying to save event data: ";
};

} // namespace Tovane::BaseServices::Utilities
