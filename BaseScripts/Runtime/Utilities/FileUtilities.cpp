#include "BaseScripts/Runtime/Utilities/FileUtilities.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace Tovane::BaseServices::Utilities {

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// The write order of one path. Every request gets a sequence number; a write whose number is not
// above the newest one already on disk is skipped, so an older text never replaces a newer one,
// whichever thread gets to the file first.
struct PathState {
    std::mutex mutex; // guards the fields up to `waiters`
    std::uint64_t requested = 0;
    std::uint64_t written = 0;
    bool workerRunning = false;
    std::optional<std::string> pending;
    std::uint64_t pendingSequence = 0;
    bool lastWriteOk = true;
    std::string lastError;

    std::mutex fileMutex; // held during the physical write

    // Main thread only.
    struct Waiter {
        std::uint64_t sequence;
        Engine::TaskCompletionSource<void> source;
    };
    std::vector<Waiter> waiters;
};

std::shared_ptr<PathState> StateOf(const std::string& path) {
    static std::mutex registryMutex;
    static std::map<std::string, std::shared_ptr<PathState>> registry;
    std::lock_guard lock(registryMutex);
    auto& state = registry[path];
    if (!state) state = std::make_shared<PathState>();
    return state;
}

bool EnsureFolder(const std::string& path, std::string& error) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty() || Engine::Files::Exists(folder)) return true;
    return Engine::Files::CreateDirectories(folder, &error);
}

// Runs on any thread.
void WriteIfNewest(PathState& state, const std::string& path, std::string_view data, std::uint64_t sequence) {
    std::lock_guard fileLock(state.fileMutex);
    {
        std::lock_guard lock(state.mutex);
        if (sequence <= state.written) return;
    }
    std::string error;
    bool ok = EnsureFolder(path, error) && Engine::Files::WriteAllBytesAtomic(path, data, &error);
    if (!ok) Engine::Log::Error(std::string(FileUtilities::ErrorMessage) + error);
    std::lock_guard lock(state.mutex);
    state.written = std::max(state.written, sequence);
    state.lastWriteOk = ok;
    state.lastError = ok ? std::string() : error;
}

// Main thread: completes the tasks whose content, or a newer one, has been handled.
void CompleteWaiters(PathState& state) {
    std::uint64_t written;
    bool ok;
    std::string error;
    {
        std::lock_guard lock(state.mutex);
        written = state.written;
        ok = state.lastWriteOk;
        error = state.lastError;
    }
    std::vector<PathState::Waiter> done;
    auto split = std::stable_partition(state.waiters.begin(), state.waiters.end(),
                                       [&](const PathState::Waiter& w) { return w.sequence > written; });
    std::move(split, state.waiters.end(), std::back_inserter(done));
    state.waiters.erase(split, state.waiters.end());
    for (auto& waiter : done) {
        if (ok) waiter.source.TrySetResult();
        else waiter.source.TrySetException(std::make_exception_ptr(std::runtime_error(error)));
    }
}

Engine::Task<void> AwaitSource(Engine::TaskCompletionSource<void> source) {
    auto task = source.GetTask();
    co_await task;
}

Engine::Task<void> Faulted(std::string error) {
    throw std::runtime_error(error);
    co_return;
}

Engine::FileReadResult ReadNow(const std::string& savePath) {
    Engine::FileReadResult result = Engine::Files::ReadAllBytes(savePath);
    if (result.Ok() && result.data.compare(0, Utf8Bom.size(), Utf8Bom) == 0) result.data.erase(0, Utf8Bom.size());
    return result;
}

} // namespace

bool FileUtilities::SaveFile(const std::string& savePath, std::string_view saveData) {
    auto state = StateOf(savePath);
    std::uint64_t sequence;
    {
        std::lock_guard lock(state->mutex);
        sequence = ++state->requested;
        // Anything still queued is older than this text.
        state->pending.reset();
    }
    WriteIfNewest(*state, savePath, saveData, sequence);
    bool ok;
    {
        std::lock_guard lock(state->mutex);
        ok = state->written == sequence && state->lastWriteOk;
    }
    CompleteWaiters(*state);
    return ok;
}

Engine::FileReadResult FileUtilities::ReadFile(const std::string& savePath) {
    Engine::FileReadResult result = ReadNow(savePath);
    if (result.status == Engine::FileStatus::Error) Engine::Log::Error(std::string(ErrorMessage) + result.error);
    return result;
}

Engine::Task<void> FileUtilities::SaveFileAsync(const std::string& savePath, std::string saveData) {
    Engine::Scheduler* scheduler = Engine::Scheduler::Current();
    if (scheduler == nullptr) {
        if (SaveFile(savePath, saveData)) return Engine::CompletedTask();
        return Faulted("cannot write " + savePath);
    }
    auto state = StateOf(savePath);
    Engine::TaskCompletionSource<void> source;
    std::uint64_t sequence;
    bool startWorker = false;
    {
        std::lock_guard lock(state->mutex);
        sequence = ++state->requested;
        if (state->workerRunning) {
            state->pending = std::move(saveData);
            state->pendingSequence = sequence;
        } else {
            state->workerRunning = true;
            startWorker = true;
        }
    }
    state->waiters.push_back({sequence, source});
    if (startWorker) {
        scheduler->RunOnWorker(
            [state, savePath, data = std::move(saveData), sequence]() mutable {
                for (;;) {
                    WriteIfNewest(*state, savePath, data, sequence);
                    std::lock_guard lock(state->mutex);
                    if (!state->pending) {
                        state->workerRunning = false;
                        return;
                    }
                    data = std::move(*state->pending);
                    sequence = state->pendingSequence;
                    state->pending.reset();
                }
            },
            [state] { CompleteWaiters(*state); });
    }
    return AwaitSource(source);
}

Engine::Task<Engine::FileReadResult> FileUtilities::ReadFileAsync(const std::string& savePath) {
    if (Engine::Scheduler::Current() == nullptr) co_return ReadNow(savePath);
    auto task = Engine::RunOnWorkerThread<Engine::FileReadResult>([savePath] { return ReadNow(savePath); });
    co_return co_await task;
}

bool FileUtilities::CheckFileExist(const std::string& savePath) { return Engine::Files::Exists(savePath); }

} // namespace Tovane::BaseServices::Utilities
