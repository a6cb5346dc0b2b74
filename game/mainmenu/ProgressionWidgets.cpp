/*
 * Hands the building of menu parts on to UiKit, adding the menu's own style: fixed colours,
 * pictures that keep their proportions, and text settings. The progress bar is put together here,
 * from two MakeImage calls and a slider. The builders keep no state between calls; what they
 * return is the new component itself, for the caller to adjust further.
 */
#include "game/mainmenu/ProgressionWidgets.h"

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menu/BaseButton.h"
#include "game/menu/UiKit.h"

namespace Quellor::Game {

using Engine::GameObject;
using Engine::Vector2;

// Light and Gold are taken from the kit, so menu text follows a change made there. Light is also
// the default colour of MakeText and the label colour of MakeButton.
const Engine::Color ProgressionWidgets::Light = UiKit::LightText;
const Engine::Color ProgressionWidgets::Gold = UiKit::GoldText;
const Engine::Color ProgressionWidgets::Panel{0.11f, 0.13f, 0.19f, 0.98f};
const Engine::Color ProgressionWidgets::Card{0.22f, 0.26f, 0.36f, 1.0f};
const Engine::Color ProgressionWidgets::Green{0.22f, 0.62f, 0.32f, 1.0f};
const Engine::Color ProgressionWidgets::Blue{0.24f, 0.47f, 0.85f, 1.0f};

Engine::RectTransform& ProgressionWidgets::MakeRect(const std::string& name, Engine::Transform* parent, Vector2 anchor,
                                                    Vector2 position, Vector2 size) {
    return UiKit::Rect(name, parent, anchor, position, size);
}

// The near corner moves in by the inset and the far corner by its negative, so an inset of 10 in a
// 200 by 100 parent leaves 180 by 80.
Engine::RectTransform& ProgressionWidgets::MakeStretched(const std::string& name, Engine::Transform* parent, float inset) {
    return UiKit::Stretched(name, parent, {inset, inset}, {-inset, -inset});
}

Engine::Image& ProgressionWidgets::MakeImage(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 position,
                                             Vector2 size, const std::string& sprite, Engine::Color color) {
    Engine::Image& image = UiKit::Image(name, parent, anchor, position, size, sprite, color);
    // Keeps an icon undistorted when its rectangle has another shape. A caller that wants the
    // sprite to fill the rectangle has to turn this off again, as MakeProgressBar does.
    image.preserveAspect = true;
    return image;
}

Engine::Text& ProgressionWidgets::MakeText(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 position,
                                           Vector2 size, const std::string& text, int fontSize, Engine::TextAnchor alignment,
                                           Engine::Color color) {
    return UiKit::Label(name, parent, anchor, position, size, text, {fontSize, alignment, color, true, 14});
}

BaseButton& ProgressionWidgets::MakeButton(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 position,
                                           Vector2 size, const std::string& label, Engine::Color color) {
    // Labels start at 24 points and share the lower limit of 14 with MakeText, so a long label
    // gets smaller text and not a wider button.
    return UiKit::Button(name, parent, anchor, position, size, color, label,
                         {24, Engine::TextAnchor::MiddleCenter, Light, true, 14}, {16, 8});
}

Engine::Slider& ProgressionWidgets::MakeProgressBar(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 position,
                                             Vector2 size, Engine::Color fill) {
    Engine::Image& track = MakeImage(name, parent, anchor, position, size, "rounded", {0.06f, 0.07f, 0.1f, 1});
    // A bar is usually far wider than it is high; with the proportions kept, the rounded sprite
    // would not cover the track.
    track.preserveAspect = false;
    auto& slider = track.gameObject().AddComponent<Engine::Slider>();
    Engine::Image& fillImage = MakeImage("Fill", &track.transform(), {0, 0}, {0, 0}, {0, 0}, "rounded", fill);
    fillImage.preserveAspect = false;
    Engine::RectTransform& fillRect = *Engine::RectTransform::Of(fillImage.gameObject());
    // The fill was created with no size of its own. Anchoring it to both corners of the track with
    // a zero size delta makes it span the track, whatever size the caller chose.
    fillRect.SetAnchors({0, 0}, {1, 1});
    fillRect.SetSizeDelta({0, 0});
    slider.fillRect = &fillRect;
    // This blocks touches only; the caller still sets the level through the returned slider.
    slider.SetInteractable(false);
    return slider;
}

Tovane::BaseServices::Audio::SoundFileObject* ProgressionWidgets::Sound(const char* name) { return UiKit::Sound(name); }

} // namespace Quellor::Game
