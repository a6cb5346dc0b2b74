#include "game/scenes/VideoTutorialBuilder.h"

#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/menu/BaseButton.h"
#include "game/menu/UiKit.h"
#include "game/tutorials/ActiveIndexIndicatorUI.h"
#include "game/tutorials/VideoTutorialController.h"
#include "game/tutorials/VideoTutorialWindow.h"

namespace Quellor::Game {

namespace {

using Engine::GameObject;
using Engine::Vector2;

constexpr Engine::Color Light = UiKit::LightText;
constexpr Engine::Color Gold = UiKit::GoldText;
const Engine::Color Dim{0.62f, 0.66f, 0.74f, 1.0f};
const Engine::Color FrameColor{0.07f, 0.08f, 0.12f, 1.0f};
const Engine::Color StillColor{0.2f, 0.25f, 0.36f, 1.0f};

constexpr Vector2 PanelSize{500, 880};
constexpr float VideoFrameHeight = 480;

// The tutorial's labels: centred, shrinking down to 16 points to fit.
UiKit::TextStyle Caption(int fontSize, bool bold, Engine::Color color) {
    return {fontSize, Engine::TextAnchor::MiddleCenter, color, bold, 16};
}

Engine::Button& MakeButton(const std::string& name, Engine::Transform* parent, Vector2 position, const std::string& label,
                           Engine::Color color) {
    BaseButton& button =
        UiKit::Button(name, parent, {0.5f, 0}, position, {200, 76}, color, label, Caption(30, true, Light), {16, 12});
    return *button.GetComponent<Engine::Button>();
}

GameObject& BuildDot(Engine::Transform* parent, const char* name, Engine::Color color, float size) {
    return UiKit::Image(name, parent, {0.5f, 0.5f}, {0, 0}, {size, size}, "circle", color).gameObject();
}

GameObject& BuildWindow(Engine::Transform* parent) {
    // The whole screen, dimmed, so a touch beside the panel does not reach the board.
    auto& root = GameObject::Create<Engine::RectTransform>(VideoTutorialBuilder::WindowTemplate, parent);
    Engine::RectTransform& rootRect = *Engine::RectTransform::Of(root);
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    root.AddComponent<Engine::CanvasGroup>();
    root.AddComponent<Engine::Image>().SetColor({0, 0, 0, 0.6f});

    Engine::RectTransform& panel = UiKit::Rect("Panel", &root.transform(), {0.5f, 0.5f}, {0, 0}, PanelSize);
    auto& panelImage = panel.gameObject().AddComponent<Engine::Image>();
    panelImage.SetSprite("panel"); // in the sprite's own colour
    Engine::Transform* p = &panel.transform();

    Engine::Text& title = UiKit::Label("Title", p, {0.5f, 1}, {0, -50}, {460, 60}, "", Caption(34, true, Gold));

    // The clip sits in a frame of fixed height; the window squares it to that height once laid out.
    Engine::RectTransform& frame =
        UiKit::Rect("VideoFrame", p, {0.5f, 1}, {0, -90 - VideoFrameHeight / 2}, {460, VideoFrameHeight});
    frame.gameObject().AddComponent<Engine::Image>().SetColor(FrameColor);
    frame.gameObject().AddComponent<Engine::LayoutElement>();
    Engine::RectTransform& video = UiKit::Rect("Video", &frame.transform(), {0.5f, 0.5f}, {0, 0}, {440, 440});
    auto& player = video.gameObject().AddComponent<Engine::VideoPlayer>();
    player.isLooping = true;
    player.audioOutputMode = Engine::VideoAudioOutputMode::None;
    Engine::RectTransform& rawRect = UiKit::Stretched("Picture", &video.transform());
    auto& raw = rawRect.gameObject().AddComponent<Engine::RawImage>();
    raw.raycastTarget = false;

    Engine::RectTransform& still = UiKit::Stretched("StillPanel", &frame.transform());
    auto& stillImage = still.gameObject().AddComponent<Engine::Image>();
    stillImage.SetColor(StillColor);
    stillImage.raycastTarget = false;
    Engine::Text& stillText =
        UiKit::Label("StillCaption", &still.transform(), {0.5f, 0.5f}, {0, 0}, {400, 300}, "", Caption(30, true, Light));
    still.gameObject().SetActive(false);

    Engine::Text& caption =
        UiKit::Label("Caption", p, {0.5f, 1}, {0, -90 - VideoFrameHeight - 20 - 55}, {460, 110}, "", Caption(26, false, Light));

    Engine::RectTransform& dotsRect = UiKit::Rect("PageDots", p, {0.5f, 1}, {0, -90 - VideoFrameHeight - 150 - 12}, {460, 24});
    UiKit::Row(dotsRect.gameObject(), 14, Engine::TextAnchor::MiddleCenter);
    auto& dots = dotsRect.gameObject().AddComponent<ActiveIndexIndicatorUI>();
    dots.layoutParent = &dotsRect.transform();
    dots.activeTemplate = Engine::Prefabs::Find(VideoTutorialBuilder::ActiveDotTemplate);
    dots.inactiveTemplate = Engine::Prefabs::Find(VideoTutorialBuilder::InactiveDotTemplate);

    const Engine::Color blue{0.24f, 0.47f, 0.85f, 1};
    const Engine::Color green{0.22f, 0.62f, 0.34f, 1};
    const Engine::Color grey{0.38f, 0.42f, 0.5f, 1};
    Engine::Button& back = MakeButton("BackButton", p, {-120, 60}, "Back", grey);
    Engine::Button& next = MakeButton("NextButton", p, {120, 60}, "Next", blue);
    Engine::Button& okay = MakeButton("OkayButton", p, {120, 60}, "Okay", green);

    auto& window = root.AddComponent<VideoTutorialWindow>();
    window.titleText = &title;
    window.tutorialText = &caption;
    window.videoPlayer = &player;
    window.rawImage = &raw;
    window.stillPanel = &still.gameObject();
    window.stillText = &stillText;
    window.indexIndicator = &dots;
    window.back = &back;
    window.next = &next;
    window.okay = &okay;
    const Engine::Handle<VideoTutorialWindow> handle(&window);
    back.onClick.AddListener(window, [handle] {
        if (VideoTutorialWindow* w = handle.Get()) w->Back();
    });
    next.onClick.AddListener(window, [handle] {
        if (VideoTutorialWindow* w = handle.Get()) w->Next();
    });
    okay.onClick.AddListener(window, [handle] {
        if (VideoTutorialWindow* w = handle.Get()) w->Okay();
    });
    return root;
}

void RegisterIfMissing(const char* name, Engine::Prefab::Builder builder) {
    if (!Engine::Prefabs::Has(name)) Engine::Prefabs::Register(name, std::move(builder));
}

} // namespace

void VideoTutorialBuilder::RegisterTemplates() {
    RegisterIfMissing(ActiveDotTemplate,
                      [](Engine::Transform* parent) -> GameObject& { return BuildDot(parent, "ActiveDot", Gold, 20); });
    RegisterIfMissing(InactiveDotTemplate,
                      [](Engine::Transform* parent) -> GameObject& { return BuildDot(parent, "Dot", Dim, 14); });
    RegisterIfMissing(WindowTemplate, BuildWindow);
}

VideoTutorialController& VideoTutorialBuilder::Build() {
    RegisterTemplates();
    auto& controller = GameObject::Create("VideoTutorialController").AddComponent<VideoTutorialController>();
    controller.videoTutorialData = VideoTutorialData::LoadAsset();
    controller.autoStart = false;
    return controller;
}

} // namespace Quellor::Game
