#include "tests/BaseScripts/Support/BaseServicesFixture.h"

#include <chrono>
#include <thread>

#include "BaseScripts/Runtime/SaveService/EncryptedSaveHandler.h"
#include "BaseScripts/Runtime/SaveService/SaveFileKey.h"
#include "BaseScripts/Runtime/Utilities/FileUtilities.h"
#include "engine/platform/Files.h"

namespace TestSupport {

using Tovane::BaseServices::TovaneServices;
using Tovane::BaseServices::TovaneSettings;

void BaseServicesFixture::TearDown() {
    // The data folder goes with the test: the writes owed to it land first.
    Tovane::BaseServices::Utilities::FileUtilities::Flush();
    EngineFixture::TearDown();
}

TovaneServices& BaseServicesFixture::StartServices(std::shared_ptr<TovaneSettings> settings,
                                                    const std::function<void(TovaneServices&)>& beforeStart) {
    TovaneServices* locator = nullptr;
    LoadTestScene([&](Engine::Scene&) {
        auto& object = Engine::GameObject::Create("TovaneServices");
        locator = &object.AddComponent<TovaneServices>();
        locator->settings = settings ? std::move(settings) : Settings();
    });
    if (beforeStart) beforeStart(*locator);
    StepFrames(1);
    return *locator;
}

std::shared_ptr<TovaneSettings> BaseServicesFixture::Settings(bool debugLog) {
    auto settings = std::make_shared<TovaneSettings>();
    settings->debugLog = debugLog;
    return settings;
}

bool BaseServicesFixture::WaitFor(const std::function<bool()>& condition, double wallSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::string BaseServicesFixture::SaveFilePath(const std::string& key) const {
    return Tovane::BaseServices::SaveServices::EncryptedSaveHandler(Tovane::BaseServices::SaveServices::SaveFileKey)
        .PathOf(key);
}

void BaseServicesFixture::WriteRawSaveFile(const std::string& key, const std::string& bytes) const {
    ASSERT_TRUE(Engine::Files::WriteAllBytesAtomic(SaveFilePath(key), bytes));
}

} // namespace TestSupport
