#include "engine/cloud/LocalPublisherAnalytics.h"

#include "engine/json/DateTime.h"

namespace Engine {

void LocalPublisherAnalytics::GameStarted(std::string_view levelName) {
    Json line = Json::object();
    line["time"] = DateTime::UtcNow().ToString("o");
    line["call"] = "GameStarted";
    line["levelName"] = std::string(levelName);
    file.Append(line);
}

void LocalPublisherAnalytics::GameFinished(bool levelComplete, double score, std::string_view levelName) {
    Json line = Json::object();
    line["time"] = DateTime::UtcNow().ToString("o");
    line["call"] = "GameFinished";
    line["levelComplete"] = levelComplete;
    line["score"] = score;
    line["levelName"] = std::string(levelName);
    file.Append(line);
}

} // namespace Engine
