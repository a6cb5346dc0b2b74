/*
 * On scene start the save is checked for the completion key, and the window is created, filled and
 * then shown.
 */
#include "game/tutorials/VideoTutorialController.h"

#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "game/tutorials/VideoTutorialWindow.h"

namespace Quellor::Game {

using Tovane::BaseServices::TovaneServices;

void VideoTutorialController::Start() {
    auto* save = TovaneServices::SaveService();
    // Without a save service nothing opens, even with autoStart set.
    if (save == nullptr) return;
    // Only the key's presence counts; its value is not read.
    if (!save->CheckKeyExist(VideoTutorialCompletedKey) || autoStart) ShowTutorial();
}

void VideoTutorialController::ShowTutorial() {
    auto* windows = TovaneServices::WindowService();
    if (windows == nullptr) return;
    auto* window = windows->Create<VideoTutorialWindow>(VideoTutorialWindow::VideoTutorialWindowId, nullptr, false);
    if (window == nullptr) return; // the window service has logged why
    videoTutorialWindow = window;
    // Null data is replaced by an empty object, which gives a window with no pages that Okay can
    // still close.
    window->SetupVideoTutorial(videoTutorialData ? videoTutorialData : std::make_shared<const VideoTutorialData>());
    window->Show();
}

} // namespace Quellor::Game
