#include "engine/cloud/LocalAdPanel.h"

#include <cmath>

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

const Color Light{0.96f, 0.96f, 0.96f, 1.0f};

RectTransform& MakeRect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    auto& go = GameObject::Create<RectTransform>(name, parent);
    RectTransform& rect = *RectTransform::Of(go);
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Text& MakeText(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
               const std::string& text, int fontSize, Color color = Light) {
    auto& label = MakeRect(name, parent, anchor, position, size).gameObject().AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetFontStyle(FontStyle::Bold);
    label.SetColor(color);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.raycastTarget = false;
    return label;
}

} // namespace

LocalAdPanel& LocalAdPanel::Open(AdFormat format, float seconds, std::function<void()> watched, std::function<void()> closed) {
    auto& root = GameObject::Create<RectTransform>("LocalAdPanel");
    root.AddComponent<Canvas>().sortingOrder = SortingOrder;
    root.AddComponent<CanvasScaler>().referenceResolution = {540.0f, 960.0f};
    // The dark cover takes every touch meant for the game behind the ad.
    auto& cover = GameObject::Create<RectTransform>("Cover", &root.transform());
    RectTransform::Of(cover)->SetAnchors({0, 0}, {1, 1});
    RectTransform::Of(cover)->SetSizeDelta({0, 0});
    auto& coverImage = cover.AddComponent<Image>();
    coverImage.SetSprite("white");
    coverImage.SetColor({0.04f, 0.05f, 0.08f, 1.0f});
    Transform* t = &cover.transform();
    MakeText("Title", t, {0.5f, 1}, {0, -150}, {460, 60}, format == AdFormat::Rewarded ? "Rewarded Video" : "Advertisement", 40,
             {1.0f, 0.84f, 0.3f, 1});
    auto& picture = MakeRect("Picture", t, {0.5f, 0.5f}, {0, 90}, {220, 220}).gameObject().AddComponent<Image>();
    picture.SetSprite("ad_video");
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    auto& panel = root.AddComponent<LocalAdPanel>();
    panel.countdownText = &MakeText("Countdown", t, {0.5f, 0.5f}, {0, -80}, {480, 56}, "", 34);
    auto& closeImage = MakeRect("CloseButton", t, {0.5f, 0}, {0, 150}, {240, 80}).gameObject().AddComponent<Image>();
    closeImage.SetSprite("rounded");
    closeImage.SetColor({0.45f, 0.47f, 0.52f, 1});
    auto& button = closeImage.gameObject().AddComponent<Button>();
    MakeText("Label", &closeImage.transform(), {0.5f, 0.5f}, {0, 0}, {220, 70}, "Close", 32);
    panel.closeButton = &button;
    panel.format = format;
    panel.remaining = seconds;
    panel.onWatched = std::move(watched);
    panel.onClosed = std::move(closed);
    Handle<LocalAdPanel> handle(&panel);
    button.onClick.AddListener(panel, [handle] {
        if (LocalAdPanel* p = handle.Get()) p->Close();
    });
    panel.RefreshCountdown();
    return panel;
}

void LocalAdPanel::Update() {
    if (watched || closing) return;
    remaining = std::max(0.0f, remaining - Time::unscaledDeltaTime());
    if (remaining <= 0.0f) {
        watched = true;
        if (onWatched) onWatched();
    }
    RefreshCountdown();
}

void LocalAdPanel::RefreshCountdown() {
    Text* text = countdownText.Get();
    if (text == nullptr) return;
    if (watched) {
        text->SetText(format == AdFormat::Rewarded ? "Reward earned!" : "Thanks for watching");
        return;
    }
    const int seconds = static_cast<int>(std::ceil(remaining));
    text->SetText((format == AdFormat::Rewarded ? "Reward in " : "Ends in ") + std::to_string(seconds) + "s");
}

void LocalAdPanel::Close() {
    if (closing) return;
    closing = true;
    if (onClosed) onClosed();
    Destroy(&gameObject());
}

} // namespace Engine
