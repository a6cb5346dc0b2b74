#pragma once
// Passes the error lines the game marks as handled ("HANDLED: ...") to a crash reporter, the
// way a crash-reporting kit collects them from the log. Add it with Log::AddSink.
#include <memory>

#include "engine/cloud/ICrashReporter.h"
#include "engine/core/Log.h"

namespace Engine {

class CrashReportLogSink : public ILogSink {
public:
    static constexpr std::string_view Marker = "HANDLED: ";

    // Null: a LocalCrashReporter.
    explicit CrashReportLogSink(std::shared_ptr<ICrashReporter> reporter = nullptr);
    void Write(LogLevel level, std::string_view message) override;

private:
    std::shared_ptr<ICrashReporter> reporter;
};

} // namespace Engine
