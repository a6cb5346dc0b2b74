#pragma once
// The publisher's analytics kit: a game (one run of a level) started and finished.
#include <string_view>

namespace Engine {

class IPublisherAnalytics {
public:
    virtual ~IPublisherAnalytics() = default;
    virtual void GameStarted(std::string_view levelName) = 0;
    virtual void GameFinished(bool levelComplete, double score, std::string_view levelName) = 0;
};

} // namespace Engine
