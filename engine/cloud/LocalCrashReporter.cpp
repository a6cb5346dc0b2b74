#include "engine/cloud/LocalCrashReporter.h"

#include "engine/json/DateTime.h"

namespace Engine {

void LocalCrashReporter::RecordHandled(std::string_view message) {
    Json line = Json::object();
    line["time"] = DateTime::UtcNow().ToString("o");
    line["message"] = std::string(message);
    file.Append(line);
}

} // namespace Engine
