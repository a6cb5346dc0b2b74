#pragma once
// A headless engine with the locator in a base scene: settings are handed in per test, the
// services start on the first frame, and the data folder survives RestartApplication.
#include <functional>
#include <memory>
#include <string>

#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/TovaneSettings.h"
#include "tests/support/EngineFixture.h"

namespace TestSupport {

class BaseServicesFixture : public EngineFixture {
protected:
    void TearDown() override;
    // Loads a base scene holding a locator with `settings` (defaults when null) and steps one
    // frame so that it starts. `beforeStart` runs after the locator exists, before its start.
    Tovane::BaseServices::TovaneServices& StartServices(
        std::shared_ptr<Tovane::BaseServices::TovaneSettings> settings = nullptr,
        const std::function<void(Tovane::BaseServices::TovaneServices&)>& beforeStart = {});

    // Settings with debugLog as given and no service assets.
    static std::shared_ptr<Tovane::BaseServices::TovaneSettings> Settings(bool debugLog = true);

    // Steps frames until `condition` holds, for work that finishes on worker threads (file
    // writes) and so takes wall-clock time; false after `wallSeconds` without it.
    bool WaitFor(const std::function<bool()>& condition, double wallSeconds = 20);

    // Writes `bytes` as the file of save key `key` (scrambled with the game's key).
    void WriteRawSaveFile(const std::string& key, const std::string& bytes) const;
    // The path of a save key's file in the data folder.
    std::string SaveFilePath(const std::string& key) const;
};

} // namespace TestSupport
