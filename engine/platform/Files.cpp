#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Between a temporary's target name and "<pid>-<n>".
constexpr std::string_view TemporaryMark = ".tmp-";

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The writing process of a temporary's name, or -1 when the name is not one of ours.
long TemporaryWriter(std::string_view name) {
    const std::size_t mark = name.rfind(TemporaryMark);
    if (mark == std::string_view::npos || mark == 0) return -1;
    const std::string_view rest = name.substr(mark + TemporaryMark.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !AllDigits(rest.substr(0, dash)) || !AllDigits(rest.substr(dash + 1))) return -1;
    if (dash > 9) return -1; // no pid has ten digits
    return std::stol(std::string(rest.substr(0, dash)));
}

bool ProcessRuns(long pid) {
    // EPERM: it runs, under another user.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

std::string ErrnoText(const std::string& what, int err) {
    return what + ": " + std::generic_category().message(err);
}

void SetError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

// Retries on EINTR so a signal arriving mid-call is never reported as a failure.
int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool WriteFully(int fd, std::string_view data) {
    const char* cursor = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t written = ::write(fd, cursor, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        cursor += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

std::string ParentFolder(const std::string& path) {
    std::string parent = fs::path(path).parent_path().string();
    return parent.empty() ? std::string(".") : parent;
}

// Makes the rename itself durable; a failure here does not undo the write, so it is ignored.
void SyncFolder(const std::string& folder) {
    int fd = OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

FileReadResult Files::ReadAllBytes(const std::string& path) {
    FileReadResult result;
    int fd = OpenRetrying(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        result.status = (err == ENOENT || err == ENOTDIR) ? FileStatus::NotFound : FileStatus::Error;
        result.error = ErrnoText(path, err);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.error = ErrnoText(path, errno);
        ::close(fd);
        return result;
    }
    // st_size is only a hint: files under /proc report 0 and files may grow while read.
    if (info.st_size > 0) result.data.reserve(static_cast<size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            result.error = ErrnoText(path, errno);
            result.data.clear();
            ::close(fd);
            return result;
        }
        result.data.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    result.status = FileStatus::Ok;
    return result;
}

bool Files::WriteAllBytesAtomic(const std::string& path, std::string_view data, std::string* error) {
    return WriteAllBytesAtomic(path, data, 0666, error);
}

bool Files::WriteAllBytesAtomic(const std::string& path, std::string_view data, unsigned mode, std::string* error) {
    if (path.empty()) {
        SetError(error, "cannot write a file with an empty path");
        return false;
    }
    // The temporary must sit in the target's folder: rename is only atomic within one file system.
    static std::atomic<unsigned> counter{0};
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = path + std::string(TemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
        fd = OpenRetrying(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        SetError(error, ErrnoText("cannot create a temporary file for " + path, errno));
        return false;
    }
    auto fail = [&](const std::string& what, int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        SetError(error, ErrnoText(what, err));
        return false;
    };
    if (!WriteFully(fd, data)) return fail("cannot write " + temp, errno);
    if (::fsync(fd) != 0) return fail("cannot sync " + temp, errno);
    int closeResult = ::close(fd);
    int closeError = errno;
    fd = -1;
    if (closeResult != 0) return fail("cannot close " + temp, closeError);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot replace " + path, errno);
    SyncFolder(ParentFolder(path));
    return true;
}

bool Files::Exists(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::lstat(path.c_str(), &info) == 0;
}

bool Files::Delete(const std::string& path, std::string* error) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    SetError(error, ErrnoText("cannot delete " + path, errno));
    return false;
}

bool Files::Rename(const std::string& from, const std::string& to, std::string* error) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    SetError(error, ErrnoText("cannot rename " + from + " to " + to, errno));
    return false;
}

std::vector<std::string> Files::AbandonedTemporaries(const std::string& dir, bool ownProcessIdle) {
    std::vector<std::string> abandoned;
    for (const std::string& path : ListFiles(dir)) {
        const long pid = TemporaryWriter(fs::path(path).filename().string());
        if (pid <= 0) continue;
        const bool own = pid == static_cast<long>(::getpid());
        if (own ? ownProcessIdle : !ProcessRuns(pid)) abandoned.push_back(path);
    }
    return abandoned;
}

std::vector<std::string> Files::ListFiles(const std::string& dir, std::string* error) {
    std::vector<std::string> files;
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) {
        if (ec != std::errc::no_such_file_or_directory) SetError(error, dir + ": " + ec.message());
        return files;
    }
    // Incrementing by hand: the range-for form throws when a step fails.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) files.push_back(it->path().string());
    }
    if (ec) SetError(error, dir + ": " + ec.message());
    std::sort(files.begin(), files.end());
    return files;
}

bool Files::CreateDirectories(const std::string& path, std::string* error) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (!ec && fs::is_directory(path, ec)) return true;
    SetError(error, "cannot create folder " + path + ": " + (ec ? ec.message() : "a file is in the way"));
    return false;
}

bool Files::CheckWritableFolder(const std::string& path, std::string* error) {
    std::error_code ec;
    if (fs::exists(path, ec) && !fs::is_directory(path, ec)) {
        SetError(error, path + " is a file, not a folder");
        return false;
    }
    if (!CreateDirectories(path, error)) return false;
    const std::string probe = (fs::path(path) / (".write-check-" + std::to_string(::getpid()))).string();
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        SetError(error, ErrnoText("cannot write in " + path, errno));
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

} // namespace Engine
