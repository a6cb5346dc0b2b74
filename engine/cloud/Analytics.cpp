#include "engine/cloud/Analytics.h"

#include <mutex>

#include "engine/cloud/LocalAnalyticsLogger.h"
#include "engine/core/EngineContext.h"
#include "engine/cloud/LocalPublisherAnalytics.h"

namespace Engine {

namespace {

struct Backends {
    static constexpr ContextSlot Slot = ContextSlot::Analytics;
    std::mutex mutex;
    std::shared_ptr<IAnalyticsLogger> logger;
    std::shared_ptr<IPublisherAnalytics> kit;
};

Backends& Current() { return EngineContext::Current().Get<Backends>(); }

} // namespace

IAnalyticsLogger& Analytics::Logger() {
    Backends& b = Current();
    std::lock_guard lock(b.mutex);
    if (!b.logger) b.logger = std::make_shared<LocalAnalyticsLogger>();
    return *b.logger;
}

IPublisherAnalytics& Analytics::PublisherKit() {
    Backends& b = Current();
    std::lock_guard lock(b.mutex);
    if (!b.kit) b.kit = std::make_shared<LocalPublisherAnalytics>();
    return *b.kit;
}

void Analytics::SetLogger(std::shared_ptr<IAnalyticsLogger> logger) {
    Backends& b = Current();
    std::lock_guard lock(b.mutex);
    b.logger = std::move(logger);
}

void Analytics::SetPublisherKit(std::shared_ptr<IPublisherAnalytics> kit) {
    Backends& b = Current();
    std::lock_guard lock(b.mutex);
    b.kit = std::move(kit);
}

} // namespace Engine
