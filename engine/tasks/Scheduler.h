#pragma once
// Holds every suspended task wait and resumes it at its frame stage, on the main thread.
// Also keeps the detached tasks, so that an owner's destruction or the application's close
// can tear them down, and the queue through which other threads hand work back.
#include <coroutine>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Engine {

enum class WaitKind { Yield, NextFrame, Frames, GameTime, RealTime, Until, EndOfFrame, Signal };

struct WaitEntry {
    std::coroutine_handle<> handle;
    detail::PromiseBase* promise = nullptr; // the waiting task, when it is a Task
    WaitKind kind = WaitKind::Yield;
    double target = 0;      // game or real time to reach
    long long frame = 0;    // frame to reach (NextFrame, Frames)
    std::function<bool()> predicate;
    CancellationToken token;
    bool signaled = false;  // Signal: the awaited value is there
    bool cancelled = false; // resumed because its token was cancelled
    bool dead = false;      // the waiting frame was destroyed
    bool pooled = false;    // made by Scheduler::NewEntry, so nothing else refers to it weakly

    // Back to a fresh entry's values, keeping `pooled`; cheaper than assigning a new entry, as
    // an empty predicate and token are left alone.
    void Reset() {
        handle = nullptr;
        promise = nullptr;
        kind = WaitKind::Yield;
        target = 0;
        frame = 0;
        if (predicate) predicate = nullptr;
        if (token.CanBeCanceled()) token = CancellationToken();
        signaled = false;
        cancelled = false;
        dead = false;
    }
};

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The scheduler of the running application; null when none exists.
    static Scheduler* Current();

    void Add(const std::shared_ptr<WaitEntry>& entry);
    // A fresh wait entry, reusing one of a finished wait when one is free (main thread only).
    std::shared_ptr<WaitEntry> NewEntry();

    // Frame stage 4: posted work, then every wait whose condition holds or whose token was
    // cancelled, in the order they began. Waits added meanwhile are looked at next frame.
    void RunContinuations();
    // Frame stage 7: end-of-frame waits.
    void RunEndOfFrame();
    // Tears down detached tasks whose owner is gone.
    void SweepLostOwners();
    // Destroys every detached task (the application is closing).
    void DestroyAll();

    // Thread-safe: `work` runs on the main thread at the next task stage.
    void Post(std::function<void()> work);
    // Runs `work` on a worker thread; `done` runs on the main thread afterwards. `work` must not
    // touch game objects.
    void RunOnWorker(std::function<void()> work, std::function<void()> done);
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread; }

    std::size_t PendingWaitCount() const { return waits.size() + endOfFrameWaits.size(); }
    std::size_t DetachedTaskCount() const { return roots.size(); }

    void RegisterRoot(detail::PromiseBase* promise);
    void UnregisterRoot(detail::PromiseBase* promise);

private:
    bool IsDue(const WaitEntry& e) const;
    // Keeps the entries of `batch` that nothing refers to any more for NewEntry, and empties it.
    void Recycle(std::vector<std::shared_ptr<WaitEntry>>& batch);
    void Resume(const std::shared_ptr<WaitEntry>& entry);
    void DrainPosted();

    std::vector<std::shared_ptr<WaitEntry>> waits;
    std::vector<std::shared_ptr<WaitEntry>> endOfFrameWaits;
    // Emptied buffers of the lists above, kept so a frame's wait lists allocate nothing.
    std::vector<std::shared_ptr<WaitEntry>> spareWaits[3];
    std::vector<std::shared_ptr<WaitEntry>> freeEntries;
    std::unordered_set<detail::PromiseBase*> roots;
    std::vector<detail::PromiseBase*> rootOrder; // creation order, for deterministic sweeps

    struct PostQueue {
        std::mutex mutex;
        std::deque<std::function<void()>> items;
        bool open = true;
    };
    std::shared_ptr<PostQueue> posted;

    // A small fixed pool: jobs run in order of arrival on whichever worker is free.
    struct WorkerPool {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::function<void()>> jobs;
        bool stopping = false;
    };
    std::shared_ptr<WorkerPool> pool;
    std::vector<std::thread> workers;
    std::thread::id mainThread;
};

} // namespace Engine
