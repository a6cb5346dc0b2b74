#include "engine/tasks/Scheduler.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
Scheduler* current = nullptr;
}

Scheduler::Scheduler() : posted(std::make_shared<PostQueue>()), mainThread(std::this_thread::get_id()) {
    current = this;
}

Scheduler::~Scheduler() {
    DestroyAll();
    {
        std::lock_guard lock(posted->mutex);
        posted->open = false;
        posted->items.clear();
    }
    if (pool) {
        {
            std::lock_guard lock(pool->mutex);
            pool->stopping = true;
        }
        pool->wake.notify_all();
    }
    for (auto& w : workers)
        if (w.joinable()) w.join();
    waits.clear();
    endOfFrameWaits.clear();
    for (auto& spare : spareWaits) spare.clear();
    freeEntries.clear();
    if (current == this) current = nullptr;
}

Scheduler* Scheduler::Current() { return current; }

void Scheduler::Add(const std::shared_ptr<WaitEntry>& entry) {
    assert(IsMainThread());
    if (entry->kind == WaitKind::EndOfFrame) endOfFrameWaits.push_back(entry);
    else waits.push_back(entry);
}

std::shared_ptr<WaitEntry> Scheduler::NewEntry() {
    assert(IsMainThread());
    // Tasks wait every frame; reusing entries spares an allocation per wait.
    if (freeEntries.empty()) {
        auto entry = std::make_shared<WaitEntry>();
        entry->pooled = true;
        return entry;
    }
    std::shared_ptr<WaitEntry> entry = std::move(freeEntries.back());
    freeEntries.pop_back();
    return entry;
}

void Scheduler::Recycle(std::vector<std::shared_ptr<WaitEntry>>& batch) {
    // Enough for every task of a crowded fight; beyond it entries are freed as before.
    constexpr std::size_t MaxFreeEntries = 512;
    for (auto& e : batch)
        if (e && e->pooled && e.use_count() == 1 && freeEntries.size() < MaxFreeEntries) {
            e->Reset();
            freeEntries.push_back(std::move(e));
        }
    batch.clear();
}

bool Scheduler::IsDue(const WaitEntry& e) const {
    switch (e.kind) {
    case WaitKind::Yield: return true;
    case WaitKind::NextFrame:
    case WaitKind::Frames: return Time::frameCount() >= e.frame;
    case WaitKind::GameTime: return Time::timeAsDouble() >= e.target - 1e-9;
    case WaitKind::RealTime: return Time::unscaledTimeAsDouble() >= e.target - 1e-9;
    case WaitKind::Until: return e.predicate && e.predicate();
    case WaitKind::EndOfFrame: return true;
    case WaitKind::Signal: return e.signaled;
    }
    return true;
}

void Scheduler::Resume(const std::shared_ptr<WaitEntry>& entry) {
    if (entry->dead || !entry->handle) return;
    if (entry->promise != nullptr) {
        detail::PromiseBase& root = entry->promise->Root();
        if (root.OwnerLost()) {
            // The owner is gone: tear the chain down instead of resuming on a dead object.
            detail::TeardownScope scope;
            root.self.destroy();
            return;
        }
    }
    auto h = entry->handle;
    entry->handle = nullptr;
    h.resume();
}

void Scheduler::DrainPosted() {
    // Most stages find nothing posted; an empty deque still allocates, so look first.
    {
        std::lock_guard lock(posted->mutex);
        if (posted->items.empty()) return;
    }
    std::deque<std::function<void()>> items;
    {
        std::lock_guard lock(posted->mutex);
        items.swap(posted->items);
    }
    for (auto& work : items) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in posted work: ") + e.what());
        }
    }
}

void Scheduler::RunContinuations() {
    DrainPosted();
    // The lists' buffers are reused from frame to frame instead of reallocated.
    std::vector<std::shared_ptr<WaitEntry>> batch = std::move(spareWaits[0]);
    batch.clear();
    batch.swap(waits);
    std::vector<std::shared_ptr<WaitEntry>> keep = std::move(spareWaits[1]);
    keep.clear();
    keep.reserve(batch.size());
    for (auto& e : batch) {
        if (e->dead) continue;
        bool due = false;
        if (e->token.IsCancellationRequested()) {
            e->cancelled = true;
            due = true;
        } else {
            try {
                due = IsDue(*e);
            } catch (const std::exception& ex) {
                Log::Error(std::string("Exception in a wait condition: ") + ex.what());
                e->cancelled = true;
                due = true;
            }
        }
        if (due) Resume(e);
        else keep.push_back(e);
    }
    // Waits that began while this stage ran are looked at from the next frame.
    for (auto& e : waits) keep.push_back(e);
    waits.swap(keep);
    Recycle(batch);
    keep.clear();
    spareWaits[0] = std::move(batch);
    spareWaits[1] = std::move(keep);
}

void Scheduler::RunEndOfFrame() {
    std::vector<std::shared_ptr<WaitEntry>> batch = std::move(spareWaits[2]);
    batch.clear();
    batch.swap(endOfFrameWaits);
    for (auto& e : batch) {
        if (e->dead) continue;
        if (e->token.IsCancellationRequested()) e->cancelled = true;
        Resume(e);
    }
    Recycle(batch);
    spareWaits[2] = std::move(batch);
}

void Scheduler::RegisterRoot(detail::PromiseBase* promise) {
    if (promise->registeredRoot) return;
    promise->registeredRoot = true;
    roots.insert(promise);
    rootOrder.push_back(promise);
}

void Scheduler::UnregisterRoot(detail::PromiseBase* promise) {
    promise->registeredRoot = false;
    roots.erase(promise);
    auto it = std::find(rootOrder.begin(), rootOrder.end(), promise);
    if (it != rootOrder.end()) rootOrder.erase(it);
}

void Scheduler::SweepLostOwners() {
    std::vector<detail::PromiseBase*> lost;
    for (auto* p : rootOrder)
        if (p->OwnerLost()) lost.push_back(p);
    for (auto* p : lost) {
        if (roots.count(p) == 0) continue; // torn down along with an earlier one
        detail::TeardownScope scope;
        p->self.destroy();
    }
}

void Scheduler::DestroyAll() {
    detail::TeardownScope scope;
    while (!rootOrder.empty()) {
        detail::PromiseBase* p = rootOrder.front();
        p->self.destroy(); // unregisters itself
        if (!rootOrder.empty() && rootOrder.front() == p) UnregisterRoot(p);
    }
}

void Scheduler::Post(std::function<void()> work) {
    std::lock_guard lock(posted->mutex);
    if (posted->open) posted->items.push_back(std::move(work));
}

void Scheduler::RunOnWorker(std::function<void()> work, std::function<void()> done) {
    constexpr std::size_t workerCount = 2;
    if (!pool) pool = std::make_shared<WorkerPool>();
    if (workers.size() < workerCount) {
        workers.emplace_back([p = pool] {
            for (;;) {
                std::function<void()> job;
                {
                    std::unique_lock lock(p->mutex);
                    p->wake.wait(lock, [&] { return p->stopping || !p->jobs.empty(); });
                    // Jobs still queued at shutdown are finished: they are file writes.
                    if (p->jobs.empty()) return;
                    job = std::move(p->jobs.front());
                    p->jobs.pop_front();
                }
                job();
            }
        });
    }
    std::weak_ptr<PostQueue> queue = posted;
    {
        std::lock_guard lock(pool->mutex);
        pool->jobs.push_back([work = std::move(work), done = std::move(done), queue]() mutable {
            work();
            if (auto q = queue.lock()) {
                std::lock_guard qlock(q->mutex);
                if (q->open) q->items.push_back(std::move(done));
            }
        });
    }
    pool->wake.notify_one();
}

} // namespace Engine
