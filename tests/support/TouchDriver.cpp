#include "tests/support/TouchDriver.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace TestSupport {

TouchDriver::TouchDriver(Engine::ScriptedInputSource& source, std::function<void(int)> step)
    : source(source), step(std::move(step)) {}

Engine::Vector2 TouchDriver::ScreenCenter(const Engine::RectTransform& rect) {
    Engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    const Engine::ICanvasCamera* camera = nullptr;
    if (Engine::Canvas* canvas = rect.gameObject().GetComponentInParent<Engine::Canvas>())
        if (Engine::Canvas* root = canvas->rootCanvas();
            root != nullptr && root->renderMode != Engine::RenderMode::ScreenSpaceOverlay)
            camera = root->worldCamera();
    Engine::Vector2 sum{0, 0};
    for (const Engine::Vector3& c : corners) {
        const Engine::Vector2 p = Engine::RectTransformUtility::WorldToScreenPoint(camera, c);
        sum = {sum.x + p.x, sum.y + p.y};
    }
    return {sum.x / 4.0f, sum.y / 4.0f};
}

std::optional<Engine::Vector2> TouchDriver::ScreenPointOf(Engine::Vector3 world) {
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) return std::nullopt;
    const Engine::Vector3 p = camera->WorldToScreenPoint(world);
    if (p.z <= 0.0f) return std::nullopt;
    return Engine::Vector2{p.x, p.y};
}

std::string TouchDriver::PlainText(std::string_view richText) {
    return Engine::RichText::Parse(richText, Engine::TextStyle{}).plainText;
}

Engine::Selectable* TouchDriver::FindControlLabelled(std::string_view label) {
    for (Engine::Text* text : Engine::FindObjectsOfType<Engine::Text>()) {
        if (!text->isActiveAndEnabled()) continue;
        if ((text->supportRichText() ? PlainText(text->text()) : text->text()) != label) continue;
        auto* control = text->gameObject().GetComponentInParent<Engine::Selectable>();
        if (control != nullptr && control->isActiveAndEnabled() && control->IsInteractable()) return control;
    }
    return nullptr;
}

void TouchDriver::Tap(Engine::Vector2 point, int settle) {
    source.Touch(0, point);
    source.NextFrame();
    source.Release(0);
    step(2 + settle);
}

void TouchDriver::Tap(const Engine::RectTransform& rect, int settle) { Tap(ScreenCenter(rect), settle); }

bool TouchDriver::TapLabelled(std::string_view label, int settle) {
    Engine::Selectable* control = FindControlLabelled(label);
    if (control == nullptr) return false;
    const auto* rect = Engine::RectTransform::Of(control->gameObject());
    if (rect == nullptr) return false;
    Tap(*rect, settle);
    return true;
}

void TouchDriver::Drag(Engine::Vector2 from, Engine::Vector2 to, int moves, int holdFrames, int settle) {
    source.Touch(0, from);
    source.NextFrame(holdFrames);
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        source.Move(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        source.NextFrame();
    }
    source.Release(0);
    step(holdFrames + moves + 1 + settle);
}

} // namespace TestSupport
