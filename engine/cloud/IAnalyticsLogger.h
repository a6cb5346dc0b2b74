#pragma once
// The analytics event logger of the cloud backend: one named event with typed parameters, in order.
// Fire and forget: the logger queues and delivers on its own and reports nothing back.
#include <string_view>
#include <vector>

#include "engine/cloud/AnalyticsParameter.h"

namespace Engine {

class IAnalyticsLogger {
public:
    virtual ~IAnalyticsLogger() = default;
    virtual void LogEvent(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters) = 0;
};

} // namespace Engine
