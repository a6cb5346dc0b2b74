#include "BaseScripts/Runtime/Utilities/SaveFileWriter.h"

#include <filesystem>

#include "BaseScripts/Runtime/Utilities/FileUtilities.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace Tovane::BaseServices::Utilities {

SaveFileWriter& SaveFileWriter::Instance() {
    static SaveFileWriter writer;
    return writer;
}

SaveFileWriter::~SaveFileWriter() {
    Flush();
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
}

std::shared_ptr<const SaveFileWriter::Outcome> SaveFileWriter::Write(const std::string& path, std::string data) {
    auto outcome = std::make_shared<Outcome>();
    {
        std::lock_guard lock(mutex);
        Slot& slot = slots[path];
        slot.data = std::move(data);
        slot.waiters.push_back(outcome);
        if (!slot.queued) {
            slot.queued = true;
            order.push_back(path);
        }
        if (!thread.joinable()) thread = std::thread([this] { Run(); });
    }
    wake.notify_one();
    return outcome;
}

std::optional<std::string> SaveFileWriter::Pending(const std::string& path) const {
    std::lock_guard lock(mutex);
    const auto it = slots.find(path);
    if (it == slots.end()) return std::nullopt;
    return it->second.data;
}

void SaveFileWriter::Flush() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [&] { return slots.empty(); });
}

void SaveFileWriter::Wait(const Outcome& outcome) {
    std::unique_lock lock(mutex);
    landed.wait(lock, [&] { return outcome.done.load(std::memory_order_acquire); });
}

void SaveFileWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return stopping || !order.empty(); });
        if (order.empty()) return;
        const std::string path = std::move(order.front());
        order.pop_front();
        // Nodes of the map stay put until erased, and only this thread erases them.
        Slot& slot = slots.at(path);
        // The text stays in the slot meanwhile: reads are answered from it until it has landed.
        const std::string data = slot.data;
        std::vector<std::shared_ptr<Outcome>> waiters = std::move(slot.waiters);
        slot.waiters.clear();
        slot.queued = false;
        slot.writing = true;
        lock.unlock();

        std::string error;
        const bool ok = WriteFile(path, data, error);
        if (!ok) Engine::Log::Error(std::string(FileUtilities::ErrorMessage) + error);

        lock.lock();
        for (auto& outcome : waiters) {
            outcome->ok = ok;
            outcome->error = error;
            outcome->done.store(true, std::memory_order_release);
        }
        if (!waiters.empty()) landed.notify_all();
        slot.writing = false;
        if (!slot.queued) slots.erase(path);
        if (slots.empty()) idle.notify_all();
    }
}

bool SaveFileWriter::WriteFile(const std::string& path, std::string_view data, std::string& error) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!folder.empty() && !Engine::Files::Exists(folder) && !Engine::Files::CreateDirectories(folder, &error))
        return false;
    // Starting a run saves several entities unchanged; rewriting them would only cost two syncs.
    const Engine::FileReadResult current = Engine::Files::ReadAllBytes(path);
    if (current.Ok() && current.data == data) return true;
    return Engine::Files::WriteAllBytesAtomic(path, data, &error);
}

} // namespace Tovane::BaseServices::Utilities
