#include "engine/cloud/CrashReportLogSink.h"

#include "engine/cloud/LocalCrashReporter.h"

namespace Engine {

CrashReportLogSink::CrashReportLogSink(std::shared_ptr<ICrashReporter> reporter)
    : reporter(reporter ? std::move(reporter) : std::make_shared<LocalCrashReporter>()) {}

void CrashReportLogSink::Write(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error && message.starts_with(Marker)) reporter->RecordHandled(message);
}

} // namespace Engine
