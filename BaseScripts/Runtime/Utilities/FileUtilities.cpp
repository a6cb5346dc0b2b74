#include "BaseScripts/Runtime/Utilities/FileUtilities.h"

#include <memory>
#include <stdexcept>

#include "BaseScripts/Runtime/Utilities/SaveFileWriter.h"
#include "engine/core/Log.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace Tovane::BaseServices::Utilities {

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

void DropBom(std::string& data) {
    if (data.compare(0, Utf8Bom.size(), Utf8Bom) == 0) data.erase(0, Utf8Bom.size());
}

// Runs on any thread. A text still owed to the file is what the file is about to hold.
Engine::FileReadResult ReadNow(const std::string& savePath) {
    Engine::FileReadResult result;
    if (auto pending = SaveFileWriter::Instance().Pending(savePath)) {
        result.status = Engine::FileStatus::Ok;
        result.data = std::move(*pending);
    } else {
        result = Engine::Files::ReadAllBytes(savePath);
    }
    if (result.Ok()) DropBom(result.data);
    return result;
}

// The outcome is waited for on a worker, which hands it back to the main thread.
Engine::Task<void> AwaitOutcome(std::shared_ptr<const SaveFileWriter::Outcome> outcome) {
    if (!outcome->done.load(std::memory_order_acquire)) {
        auto wait = Engine::RunOnWorkerThread([outcome] { SaveFileWriter::Instance().Wait(*outcome); });
        co_await wait;
    }
    if (!outcome->ok) throw std::runtime_error(outcome->error);
}

} // namespace

void FileUtilities::SaveFile(const std::string& savePath, std::string saveData) {
    SaveFileWriter::Instance().Write(savePath, std::move(saveData));
}

Engine::FileReadResult FileUtilities::ReadFile(const std::string& savePath) {
    Engine::FileReadResult result = ReadNow(savePath);
    if (result.status == Engine::FileStatus::Error) Engine::Log::Error(std::string(ErrorMessage) + result.error);
    return result;
}

Engine::Task<void> FileUtilities::SaveFileAsync(const std::string& savePath, std::string saveData) {
    auto outcome = SaveFileWriter::Instance().Write(savePath, std::move(saveData));
    // Without a frame loop nothing would look at the outcome: wait for it here.
    if (Engine::Scheduler::Current() == nullptr) SaveFileWriter::Instance().Flush();
    return AwaitOutcome(std::move(outcome));
}

Engine::Task<Engine::FileReadResult> FileUtilities::ReadFileAsync(const std::string& savePath) {
    if (Engine::Scheduler::Current() == nullptr) co_return ReadNow(savePath);
    auto task = Engine::RunOnWorkerThread<Engine::FileReadResult>([savePath] { return ReadNow(savePath); });
    co_return co_await task;
}

bool FileUtilities::CheckFileExist(const std::string& savePath) {
    return SaveFileWriter::Instance().Pending(savePath).has_value() || Engine::Files::Exists(savePath);
}

void FileUtilities::Flush() { SaveFileWriter::Instance().Flush(); }

} // namespace Tovane::BaseServices::Utilities
