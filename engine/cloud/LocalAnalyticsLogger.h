#pragma once
// The local analytics backend: every event becomes one JSON line in "analytics_events.jsonl" in the
// persistent data folder, with its UTC time, its name and its parameters in order, each with its type:
// {"time":"...Z","event":"combat_completed","parameters":[{"name":"round","type":"integer","value":3}]}
#include "engine/cloud/IAnalyticsLogger.h"
#include "engine/cloud/JsonLinesFile.h"

namespace Engine {

class LocalAnalyticsLogger : public IAnalyticsLogger {
public:
    static constexpr const char* FileName = "analytics_events.jsonl";

    LocalAnalyticsLogger() : file(FileName) {}
    void LogEvent(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters) override;
    std::string FilePath() const { return file.FullPath(); }

private:
    JsonLinesFile file;
};

} // namespace Engine
