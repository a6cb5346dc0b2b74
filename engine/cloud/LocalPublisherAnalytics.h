#pragma once
// The local stand-in for the publisher's analytics kit: each call becomes one JSON line in
// "publisher_events.jsonl" in the persistent data folder:
// {"time":"...Z","call":"GameFinished","levelComplete":false,"score":4.0,"levelName":"12"}
#include "engine/cloud/IPublisherAnalytics.h"
#include "engine/cloud/JsonLinesFile.h"

namespace Engine {

class LocalPublisherAnalytics : public IPublisherAnalytics {
public:
    static constexpr const char* FileName = "publisher_events.jsonl";

    LocalPublisherAnalytics() : file(FileName) {}
    void GameStarted(std::string_view levelName) override;
    void GameFinished(bool levelComplete, double score, std::string_view levelName) override;
    std::string FilePath() const { return file.FullPath(); }

private:
    JsonLinesFile file;
};

} // namespace Engine
