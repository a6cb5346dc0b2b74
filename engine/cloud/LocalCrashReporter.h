#pragma once
// The local crash-report backend: every handled error becomes one JSON line in
// "crash_reports.jsonl" in the persistent data folder, capped like the analytics file:
// {"time":"...Z","message":"HANDLED: ..."}
#include "engine/cloud/ICrashReporter.h"
#include "engine/cloud/JsonLinesFile.h"

namespace Engine {

class LocalCrashReporter : public ICrashReporter {
public:
    static constexpr const char* FileName = "crash_reports.jsonl";

    // Write failures are not logged: the reporter is fed by the log itself.
    LocalCrashReporter() : file(FileName, JsonLinesFile::DefaultMaxBytes, false) {}
    void RecordHandled(std::string_view message) override;
    std::string FilePath() const { return file.FullPath(); }

private:
    JsonLinesFile file;
};

} // namespace Engine
