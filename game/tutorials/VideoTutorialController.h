#pragma once
// Opens the video tutorial window when its scene starts, until the player has confirmed it once
// (the raw save key "video_tutorial_completed"), or at every start when autoStart is set.
#include <memory>

#include "engine/core/Object.h"
#include "game/tutorials/TutorialControllerBase.h"
#include "game/tutorials/VideoTutorialData.h"

namespace Quellor::Game {

class VideoTutorialWindow;

class VideoTutorialController : public TutorialControllerBase {
public:
    static constexpr const char* VideoTutorialCompletedKey = "video_tutorial_completed";

    std::shared_ptr<const VideoTutorialData> videoTutorialData;
    bool autoStart = false;
    Engine::Handle<VideoTutorialWindow> videoTutorialWindow; // the window opened last

    void Start() override;
    void ShowTutorial() override;
};

} // namespace Quellor::Game
