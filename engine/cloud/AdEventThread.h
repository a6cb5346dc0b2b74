#pragma once
// The ad service's own thread: the events of its ads are delivered there, in order, as a real
// ad service delivers them from a thread of its own. Work still queued when it closes is dropped.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine {

class AdEventThread {
public:
    AdEventThread();
    ~AdEventThread();
    AdEventThread(const AdEventThread&) = delete;
    AdEventThread& operator=(const AdEventThread&) = delete;

    // Thread-safe: `work` runs on the ad thread after the work posted before it.
    void Post(std::function<void()> work);
    // Blocks until everything posted so far has run (tests and shutdown).
    void Drain();
    bool IsAdThread() const { return std::this_thread::get_id() == worker.get_id(); }

private:
    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> queue;
    bool running = false;
    bool stopping = false;
    std::thread worker;
};

} // namespace Engine
