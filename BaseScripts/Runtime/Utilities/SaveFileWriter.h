#pragma once
// The one writer of the save files: the main thread hands it a file's new content and goes on,
// and a background thread replaces the files atomically and durably, one at a time. Per file
// the requests land in order and only the newest text still owed is written; until it has
// landed, Pending() answers reads with it, so callers see the same texts as with direct writes.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Tovane::BaseServices::Utilities {

class SaveFileWriter {
public:
    // How a request ended: set on the writer thread once its text, or a newer one, was handled.
    struct Outcome {
        std::atomic<bool> done{false};
        bool ok = false;    // read only once `done` is true
        std::string error;
    };

    // The process's writer (files are the process's too); its thread starts with the first write.
    static SaveFileWriter& Instance();

    SaveFileWriter() = default;
    // Flushes what is still owed, then stops the thread.
    ~SaveFileWriter();
    SaveFileWriter(const SaveFileWriter&) = delete;
    SaveFileWriter& operator=(const SaveFileWriter&) = delete;

    // Queues `data` as the new content of `path`; it replaces any text still owed to that path.
    // Costs a lock and a move: the disk is never touched on the caller's thread.
    std::shared_ptr<const Outcome> Write(const std::string& path, std::string data);
    // The text owed to `path` (queued or being written), or nullopt when nothing is owed.
    std::optional<std::string> Pending(const std::string& path) const;
    // Blocks until every write requested so far has landed or failed.
    void Flush();
    // Blocks until the request of `outcome` was handled (not on the main thread: it waits on the disk).
    void Wait(const Outcome& outcome);

private:
    struct Slot {
        std::string data;
        std::vector<std::shared_ptr<Outcome>> waiters;
        bool queued = false; // in `order`, with a text not yet taken by the thread
        bool writing = false;
    };

    void Run();
    // Writes unless the file already holds exactly `data` (nothing to make durable again).
    static bool WriteFile(const std::string& path, std::string_view data, std::string& error);

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;   // every slot written
    std::condition_variable landed; // some outcomes set
    std::unordered_map<std::string, Slot> slots;
    std::deque<std::string> order;
    bool stopping = false;
    std::thread thread;
};

} // namespace Tovane::BaseServices::Utilities
