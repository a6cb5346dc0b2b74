#pragma once
// The video tutorial a player meets in their first battle: the window template of
// "video_tutorial_window" and the controller that opens it until it is confirmed.
namespace Quellor::Game {

class VideoTutorialController;

class VideoTutorialBuilder {
public:
    static constexpr const char* WindowTemplate = "VideoTutorialWindow";
    static constexpr const char* ActiveDotTemplate = "video_tutorial_active_dot";
    static constexpr const char* InactiveDotTemplate = "video_tutorial_inactive_dot";

    // Registers the templates when missing; the controller reads the tutorial's asset.
    static VideoTutorialController& Build();
    static void RegisterTemplates();
};

} // namespace Quellor::Game
