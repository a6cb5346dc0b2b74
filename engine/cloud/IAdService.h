#pragma once
// The ad-mediation service, an outside component: it initialises itself when the application
// loads, makes ad objects by ad unit id and reports impressions. Its callbacks arrive on its own
// thread.
#include <functional>
#include <memory>
#include <string>

#include "engine/cloud/IAdUnit.h"

namespace Engine {

class IAdService {
public:
    using InitializationSucceeded = std::function<void(const std::string& configuration)>;
    using InitializationFailed = std::function<void(const std::string& error)>;
    using ImpressionDataReady = std::function<void(const std::string& data, const std::string& allData)>;

    virtual ~IAdService() = default;

    // The service's name as its log lines give it.
    virtual std::string Name() const = 0;
    // Logs whether the service's integration is complete.
    virtual void ValidateIntegration() = 0;
    // The outcome of the service's own initialisation; handlers set after it ended still hear it.
    virtual void SetInitializationHandlers(InitializationSucceeded succeeded, InitializationFailed failed) = 0;
    virtual void SetImpressionHandler(ImpressionDataReady handler) = 0;
    virtual std::shared_ptr<IAdUnit> CreateAd(AdFormat format, const std::string& adUnitId) = 0;
    virtual void LaunchTestSuite() = 0;
};

} // namespace Engine
