/*
 * currentIndex is the state behind the whole page: Next and Back only move it, and UpdatePage
 * brings it into range and redraws caption, dots, clip and buttons. A clip is prepared first and
 * played from OnClipPrepared, while a player error switches to the still panel. Okay writes the
 * save key that VideoTutorialController checks at scene start. Widgets are reached through handles
 * and tested before use, so a missing one is skipped.
 */
#include "game/tutorials/VideoTutorialWindow.h"

#include <algorithm>

#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Paths.h"
#include "engine/tasks/Awaitables.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorials/VideoTutorialController.h"

namespace Quellor::Game {

using Tovane::BaseServices::TovaneServices;

void VideoTutorialWindow::Awake() {
    Window::Awake();
    if (Engine::VideoPlayer* player = videoPlayer.Get()) {
        // Both callbacks capture this, so their subscriptions are kept in the window's own set.
        subscriptions += player->prepareCompleted.Subscribe([this](Engine::VideoPlayer&) { OnClipPrepared(); });
        // The player has warned once; the page keeps its caption on the still panel.
        subscriptions += player->errorReceived.Subscribe([this](Engine::VideoPlayer&, const std::string&) { ShowStill(true); });
    }
}

void VideoTutorialWindow::SetupVideoTutorial(std::shared_ptr<const VideoTutorialData> videoTutorialData) {
    data = std::move(videoTutorialData);
    if (Engine::Text* title = titleText.Get()) title->SetText(data ? data->title : std::string());
    currentIndex = 0;
    // The dots are built for the page count before UpdatePage moves the active one.
    if (ActiveIndexIndicatorUI* dots = indexIndicator.Get()) dots->SetUp(PageCount(), 0);
    UpdatePage();
    SizeVideoLater().Forget(*this);
}

Engine::Task<void> VideoTutorialWindow::SizeVideoLater() {
    co_await Engine::Delay(SizeDelayMilliseconds);
    // Resolved after the delay, not before, since the player may be gone by then.
    Engine::VideoPlayer* player = videoPlayer.Get();
    if (player == nullptr) co_return;
    Engine::RectTransform* rect = Engine::RectTransform::Of(player->gameObject());
    Engine::Transform* parentTransform = player->transform().parent();
    Engine::RectTransform* parent =
        parentTransform != nullptr ? Engine::RectTransform::Of(parentTransform->gameObject()) : nullptr;
    if (rect == nullptr || parent == nullptr) co_return;
    // The clip becomes a square of 95% of the parent's height: a height of 400 gives 380 by 380.
    const float h = parent->sizeDelta().y * 0.95f;
    rect->SetSizeDelta({h, h});
    if (auto* layout = parent->gameObject().GetComponent<Engine::LayoutElement>()) {
        layout->SetMinWidth(h);
        layout->SetMinHeight(h);
    }
}

void VideoTutorialWindow::Next() {
    // No range test is needed here: on the last of three pages the index goes from 2 to 3 and
    // UpdatePage brings it back to 2.
    ++currentIndex;
    UpdatePage();
}

void VideoTutorialWindow::Back() {
    --currentIndex;
    UpdatePage();
}

void VideoTutorialWindow::Okay() {
    if (Engine::VideoPlayer* player = videoPlayer.Get()) player->Stop();
    if (auto* save = TovaneServices::SaveService()) save->SaveData(VideoTutorialController::VideoTutorialCompletedKey, "true");
    Close();
}

void VideoTutorialWindow::UpdatePage() {
    const int pages = PageCount();
    // With no pages the upper bound would be -1, below the lower one, which std::clamp does not
    // allow; std::max raises it to 0.
    currentIndex = std::clamp(currentIndex, 0, std::max(pages - 1, 0));
    if (ActiveIndexIndicatorUI* dots = indexIndicator.Get()) dots->ChangeActiveIndex(currentIndex);
    // PageCount is 0 when data is null, so data is only dereferenced when it exists.
    const GifTutorialData* page = pages > 0 ? &data->videoDatas[static_cast<std::size_t>(currentIndex)] : nullptr;
    if (Engine::Text* caption = tutorialText.Get()) caption->SetText(page != nullptr ? page->text : std::string());
    if (page != nullptr) {
        LoadClip(*page);
    } else {
        // Nothing to play: the clip's place stays empty.
        if (Engine::VideoPlayer* player = videoPlayer.Get()) player->Stop();
        if (Engine::RawImage* image = rawImage.Get()) image->gameObject().SetActive(false);
        if (Engine::GameObject* still = stillPanel.Get()) still->SetActive(false);
    }

    // The last page's Okay wins over the first page's Next, so a one-page (or empty) tutorial
    // can always be closed.
    const bool first = currentIndex == 0;
    // With three pages this holds at index 2. With none, 0 >= -1 holds as well, so Okay is shown.
    const bool last = currentIndex >= pages - 1;
    if (Engine::Button* b = back.Get()) {
        // On the first page Back is only disabled and its visibility is left as it was; later
        // pages also make it visible.
        b->SetInteractable(!first);
        if (!first) b->gameObject().SetActive(true);
    }
    if (Engine::Button* b = next.Get()) b->gameObject().SetActive(!last);
    if (Engine::Button* b = okay.Get()) b->gameObject().SetActive(last);
}

void VideoTutorialWindow::LoadClip(const GifTutorialData& page) {
    // Filled in advance, so a later player error only has to switch panels.
    if (Engine::Text* still = stillText.Get()) still->SetText(page.text);
    // Undoes a still left by the previous page. It comes before Prepare, so an error raised during
    // preparation is not overwritten.
    ShowStill(false);
    Engine::VideoPlayer* player = videoPlayer.Get();
    if (player == nullptr) {
        ShowStill(true);
        return;
    }
    player->Stop();
    player->url = Engine::Paths::Combine(Engine::Paths::StreamingAssetsPath(), page.videoPath);
    player->isLooping = true;
    player->audioOutputMode = Engine::VideoAudioOutputMode::None;
    player->Prepare();
    // The clip of this page was open already (Next on the last page): no new preparation comes.
    if (player->isPrepared()) OnClipPrepared();
}

void VideoTutorialWindow::OnClipPrepared() {
    Engine::VideoPlayer* player = videoPlayer.Get();
    if (player == nullptr) return;
    // The texture is taken once the clip is prepared, and again for each clip, so the image does
    // not keep an earlier one.
    if (Engine::RawImage* image = rawImage.Get()) image->texture = player->texture();
    player->Play();
}

// Panel and image are always opposites here; only the branch without pages in UpdatePage hides
// both.
void VideoTutorialWindow::ShowStill(bool still) {
    if (Engine::GameObject* panel = stillPanel.Get()) panel->SetActive(still);
    if (Engine::RawImage* image = rawImage.Get()) image->gameObject().SetActive(!still);
}

bool VideoTutorialWindow::IsShowingStill() const {
    const Engine::GameObject* panel = stillPanel.Get();
    // Without a still panel this is false even when the clip has failed.
    return panel != nullptr && panel->activeSelf();
}

} // namespace Quellor::Game
