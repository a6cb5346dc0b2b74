#pragma once
// The video tutorial window ("video_tutorial_window"): one looping clip a page with its caption,
// page dots, and Back, Next and Okay. A clip that cannot be played leaves its caption on a still
// panel in its place, and the window still pages and closes.
#include <memory>

#include "engine/core/Object.h"
#include "engine/events/Subscription.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/tutorials/ActiveIndexIndicatorUI.h"
#include "game/tutorials/TutorialWindow.h"
#include "game/tutorials/VideoTutorialData.h"

namespace Quellor::Game {

class VideoTutorialWindow : public TutorialWindow {
public:
    static constexpr const char* VideoTutorialWindowId = "video_tutorial_window";
    static constexpr int SizeDelayMilliseconds = 100;

    Engine::Handle<Engine::VideoPlayer> videoPlayer;
    Engine::Handle<Engine::RawImage> rawImage; // may be empty
    Engine::Handle<Engine::Text> titleText;
    Engine::Handle<ActiveIndexIndicatorUI> indexIndicator;
    Engine::Handle<Engine::Button> back;
    Engine::Handle<Engine::Button> next;
    Engine::Handle<Engine::Button> okay;
    // Shown in the clip's place, with the caption, while the page's clip cannot be played.
    Engine::Handle<Engine::GameObject> stillPanel;
    Engine::Handle<Engine::Text> stillText;

    std::shared_ptr<const VideoTutorialData> data;
    int currentIndex = 0;

    // Fills the window and starts the first page; sizes the clip once the layout has settled.
    void SetupVideoTutorial(std::shared_ptr<const VideoTutorialData> videoTutorialData);
    void Next();
    void Back();
    void Okay();

    int PageCount() const { return data ? static_cast<int>(data->videoDatas.size()) : 0; }
    bool IsShowingStill() const;

    void Awake() override;

private:
    Engine::Task<void> SizeVideoLater();
    void UpdatePage();
    void LoadClip(const GifTutorialData& page);
    void OnClipPrepared();
    void ShowStill(bool still);

    Engine::SubscriptionSet subscriptions;
};

} // namespace Quellor::Game
