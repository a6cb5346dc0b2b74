#pragma once
// The local stand-in for the ad-mediation service: it initialises itself at once, its ads always
// load, and showing one opens a full-screen LocalAdPanel. Like a real ad service it delivers
// every callback on a thread of its own.
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/cloud/AdEventThread.h"
#include "engine/cloud/AdSettings.h"
#include "engine/cloud/IAdService.h"
#include "engine/cloud/LocalAdUnit.h"

namespace Engine {

class LocalAdService : public IAdService {
public:
    static constexpr const char* ServiceName = "LocalAds";

    explicit LocalAdService(const AdSettings& settings) : LocalAdService(settings, true) {}

    std::string Name() const override { return ServiceName; }
    void ValidateIntegration() override;
    void SetInitializationHandlers(InitializationSucceeded succeeded, InitializationFailed failed) override;
    void SetImpressionHandler(ImpressionDataReady handler) override;
    std::shared_ptr<IAdUnit> CreateAd(AdFormat format, const std::string& adUnitId) override;
    void LaunchTestSuite() override;

protected:
    LocalAdService(const AdSettings& settings, bool initializeAtOnce);
    // The initialisation's outcome, delivered on the ad thread to the handlers set now or later.
    void CompleteInitialization(bool succeeded, const std::string& text);

    std::shared_ptr<AdEventThread> thread = std::make_shared<AdEventThread>();
    std::shared_ptr<LocalAdUnit::Controls> controls = std::make_shared<LocalAdUnit::Controls>();

private:
    void DeliverOutcomeLocked();

    std::mutex mutex;
    InitializationSucceeded onSucceeded;
    InitializationFailed onFailed;
    std::optional<std::pair<bool, std::string>> outcome;
};

} // namespace Engine
