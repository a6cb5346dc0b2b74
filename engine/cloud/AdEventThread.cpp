#include "engine/cloud/AdEventThread.h"

#include <exception>

#include "engine/core/Log.h"

namespace Engine {

AdEventThread::AdEventThread() : worker([this] { Run(); }) {}

AdEventThread::~AdEventThread() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        queue.clear();
    }
    wake.notify_all();
    worker.join();
}

void AdEventThread::Post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex);
        if (stopping) return;
        queue.push_back(std::move(work));
    }
    wake.notify_one();
}

void AdEventThread::Drain() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return stopping || (queue.empty() && !running); });
}

void AdEventThread::Run() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping) break;
            work = std::move(queue.front());
            queue.pop_front();
            running = true;
        }
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("Ad service event failed: ") + e.what());
        }
        {
            std::lock_guard lock(mutex);
            running = false;
        }
        idle.notify_all();
    }
    idle.notify_all();
}

} // namespace Engine
