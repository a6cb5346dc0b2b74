#pragma once
// Small binary-safe file helpers: the one place the engine touches files directly,
// so error handling and atomic replacement are done the same way everywhere.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class FileStatus { Ok, NotFound, Error };

struct FileReadResult {
    FileStatus status = FileStatus::Error;
    std::string data;  // the whole file when status is Ok, empty otherwise
    std::string error; // human-readable cause when status is not Ok

    bool Ok() const { return status == FileStatus::Ok; }
};

class Files {
public:
    // Reads the whole file. NotFound only when the path (or a folder on it) does not exist;
    // anything else that stops the read (a directory, no permission, an I/O error) is Error.
    static FileReadResult ReadAllBytes(const std::string& path);

    // Replaces the file so that readers see either the old content or the new, never a mix:
    // writes a temporary file in the same folder, syncs it, then renames it over the target.
    // On failure the target is untouched, no temporary is left behind and `error` says why.
    static bool WriteAllBytesAtomic(const std::string& path, std::string_view data, std::string* error = nullptr);
    // The same with the file's permission bits (before the umask), e.g. 0600 for a file only
    // its owner may read; the bits hold from the moment the temporary is created.
    static bool WriteAllBytesAtomic(const std::string& path, std::string_view data, unsigned mode, std::string* error);

    // True when anything (file, folder, ...) exists at the path.
    static bool Exists(const std::string& path);

    // Removes a file (not a folder). True when nothing is at the path afterwards, including
    // when there never was.
    static bool Delete(const std::string& path, std::string* error = nullptr);

    // Moves a file, replacing any file already at `to` in one step.
    static bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr);

    // Temporaries of WriteAllBytesAtomic directly inside `dir` ("<target>.tmp-<pid>-<n>", full
    // paths, sorted) whose writing process no longer runs: a kill cut their write short. This
    // process's own count only when `ownProcessIdle` says none of them is being written now.
    static std::vector<std::string> AbandonedTemporaries(const std::string& dir, bool ownProcessIdle = false);

    // Full paths of the regular files directly inside `dir`, sorted; empty when `dir` is missing.
    static std::vector<std::string> ListFiles(const std::string& dir, std::string* error = nullptr);

    // Creates the folder and its missing parents. True when the folder exists afterwards.
    static bool CreateDirectories(const std::string& path, std::string* error = nullptr);
    // Creates the folder when missing and proves that files can be made in it; false with the
    // reason in `error` when it is a file, cannot be created or cannot be written.
    static bool CheckWritableFolder(const std::string& path, std::string* error = nullptr);
};

} // namespace Engine
