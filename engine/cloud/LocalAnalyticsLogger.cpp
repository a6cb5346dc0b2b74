#include "engine/cloud/LocalAnalyticsLogger.h"

#include "engine/json/DateTime.h"

namespace Engine {

namespace {

struct ParameterToJson {
    Json& entry;
    void operator()(const std::string& text) const {
        entry["type"] = "text";
        entry["value"] = text;
    }
    void operator()(std::int64_t number) const {
        entry["type"] = "integer";
        entry["value"] = number;
    }
    void operator()(double number) const {
        entry["type"] = "double";
        entry["value"] = number;
    }
};

} // namespace

void LocalAnalyticsLogger::LogEvent(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters) {
    Json line = Json::object();
    line["time"] = DateTime::UtcNow().ToString("o");
    line["event"] = std::string(eventName);
    Json list = Json::array();
    for (const AnalyticsParameter& parameter : parameters) {
        Json entry = Json::object();
        entry["name"] = parameter.name;
        std::visit(ParameterToJson{entry}, parameter.value);
        list.push_back(std::move(entry));
    }
    line["parameters"] = std::move(list);
    file.Append(line);
}

} // namespace Engine
