#pragma once
// Where the game's analytics go: the event logger and the publisher's kit in use, the local JSON-lines
// implementations unless another backend (or a test double) is installed.
#include <memory>

#include "engine/cloud/IAnalyticsLogger.h"
#include "engine/cloud/IPublisherAnalytics.h"

namespace Engine {

class Analytics {
public:
    static IAnalyticsLogger& Logger();
    static IPublisherAnalytics& PublisherKit();
    // Null puts the local implementation back.
    static void SetLogger(std::shared_ptr<IAnalyticsLogger> logger);
    static void SetPublisherKit(std::shared_ptr<IPublisherAnalytics> kit);
};

} // namespace Engine
