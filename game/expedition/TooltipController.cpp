/*
 * Fills, places and hides a single shared tooltip panel. Each Show call first hides the current
 * tooltip, then has CreateTooltip copy the view's template into the content container and put the
 * panel at the target, then fills the view and lets KeepOnScreen correct the position. That order
 * matters, because the panel can only be measured once the view holds its text. Placement depends
 * on which third of the width and which half of the height the target is in. Update closes the
 * panel on a press outside it.
 */
#include "game/expedition/TooltipController.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/content/CharacterData.h"
#include "game/content/ItemData.h"
#include "game/expedition/AbilityTooltip.h"
#include "game/expedition/CharacterDetailTooltip.h"
#include "game/expedition/ItemTooltip.h"

namespace Quellor::Game {

namespace {

// Which third of the screen's width the point is in: 0 left, 1 middle, 2 right.
int Third(Engine::Vector2 screenPos) {
    // On a screen 1000 wide, x = 330 is still left, 331 is middle and 661 is right. Points off the
    // screen fall into the nearest outer third.
    const float share = screenPos.x / static_cast<float>(Engine::Screen::Width());
    if (share <= 0.33f) return 0;
    return share <= 0.66f ? 1 : 2;
}

// y counts from the bottom edge, and a point exactly at half height counts as lower.
bool LowerHalf(Engine::Vector2 screenPos) { return screenPos.y / static_cast<float>(Engine::Screen::Height()) <= 0.5f; }

} // namespace

void TooltipController::Awake() {
    SingletonComponent::Awake();
    // Handles that are not assigned yet are skipped by HideTooltip, so this also works before the
    // fields are filled in.
    HideTooltip();
}

void TooltipController::ShowItemTooltip(const ItemData* data, Engine::Transform& targetTransform) {
    HideTooltip();
    if (data == nullptr) return;
    if (auto* view = dynamic_cast<ItemTooltip*>(CreateTooltip(targetTransform, itemTooltipTemplate))) {
        view->Setup(*data);
        // A non-null view means CreateTooltip found a live panel, so the handle can be
        // dereferenced here.
        KeepOnScreen(*tooltipPanel);
    }
}

void TooltipController::ShowAbilityTooltip(const BaseAbility* data, Engine::Transform& targetTransform,
                                           const CharacterBase* character) {
    HideTooltip();
    if (data == nullptr) return;
    if (auto* view = dynamic_cast<AbilityTooltip*>(CreateTooltip(targetTransform, abilityTooltipTemplate))) {
        view->Setup(data, character);
        KeepOnScreen(*tooltipPanel);
    }
}

void TooltipController::ShowCharacterDetailTooltip(const CharacterData* data, Engine::Transform& targetTransform) {
    HideTooltip();
    if (data == nullptr) return;
    if (auto* view = dynamic_cast<CharacterDetailTooltip*>(CreateTooltip(targetTransform, characterDetailTooltipTemplate))) {
        view->Setup(*data);
        KeepOnScreen(*tooltipPanel);
    }
}

void TooltipController::HideTooltip() {
    // The handle is cleared at once because the view itself is only destroyed at the end of the
    // frame; CurrentTooltip must not return it in between.
    tooltip = nullptr;
    if (Engine::Transform* content = contentContainer.Get()) DestroyContent(*content);
    if (Engine::RectTransform* panel = tooltipPanel.Get()) panel->gameObject().SetActive(false);
}

Tooltip* TooltipController::CreateTooltip(Engine::Transform& targetTransform, const Engine::PrefabRef& tooltipTemplate) {
    Engine::RectTransform* panel = tooltipPanel.Get();
    Engine::Transform* content = contentContainer.Get();
    if (!tooltipTemplate || panel == nullptr || content == nullptr) return nullptr;
    Tooltip* view = tooltipTemplate->Instantiate(content).GetComponent<Tooltip>();

    Engine::Transform* home = panel->parent();
    // The panel becomes a child of the target for a moment so that anchor and pivot are resolved
    // against the target's own rectangle. A target at the lower left gets anchor (1, 1) and pivot
    // (0, 0): the panel's bottom left corner lands on the target's top right corner.
    panel->SetParent(&targetTransform, false);
    const Engine::ICanvasCamera* camera = canvas ? canvas->worldCamera() : nullptr;
    const Engine::Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(camera, targetTransform.position());
    const Engine::Vector2 anchor = GetAnchorBasedOnScreen(screen);
    panel->SetAnchors(anchor, anchor);
    panel->SetPivot(GetPivotBasedOnScreen(screen));
    // The width is in screen pixels; the canvas may draw its units larger or smaller.
    const float scale = canvas && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
    // Both anchors are the same point, so the size delta is the real width. A target at x = 200 on
    // a screen 1000 wide gives 0.6 * 800 = 480 pixels, or 240 units at scale 2.
    panel->SetSizeDelta({GetWidthBasedOnScreen(screen) / scale, panel->sizeDelta().y});
    panel->SetAnchoredPosition({0, 0});
    // Keeping the world position leaves the panel beside the target while it returns to its own
    // parent, so it does not move or vanish with the target.
    panel->SetParent(home, true);
    panel->gameObject().SetActive(true);
    tooltip = view;
    return view;
}

Engine::Vector2 TooltipController::GetAnchorBasedOnScreen(Engine::Vector2 screenPos) {
    const float x[] = {1.0f, 0.5f, 0.0f};
    return {x[Third(screenPos)], LowerHalf(screenPos) ? 1.0f : 0.0f};
}

// The opposite corner to the anchor's, so the panel grows away from the target and towards the
// middle of the screen.
Engine::Vector2 TooltipController::GetPivotBasedOnScreen(Engine::Vector2 screenPos) {
    const float x[] = {0.0f, 0.5f, 1.0f};
    return {x[Third(screenPos)], LowerHalf(screenPos) ? 0.0f : 1.0f};
}

// Side targets get 60% of the room towards the far edge, middle ones 60% of the whole width. On a
// screen 1000 wide, x = 500 gives 600 and x = 900 gives 540.
float TooltipController::GetWidthBasedOnScreen(Engine::Vector2 screenPos) {
    const float width = static_cast<float>(Engine::Screen::Width());
    switch (Third(screenPos)) {
    case 0:
        return 0.6f * (width - screenPos.x);
    case 1:
        return 0.6f * width;
    default:
        return 0.6f * screenPos.x;
    }
}

bool TooltipController::IsTouchDown() {
    return Engine::Input::touchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began;
}

bool TooltipController::IsPointerOverTooltip() const {
    const Engine::RectTransform* panel = tooltipPanel.Get();
    return panel != nullptr && IsPointerOver(*panel);
}

void TooltipController::KeepOnScreen(Engine::RectTransform& panel) {
    // The view was filled just now; without an immediate layout pass the rectangle below would
    // still have its old size.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    const Engine::Rect r = panel.ScreenRect();
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    // With a limit of 1000, a span of 700 to 1100 moves by -100 and one of -20 to 300 by +20. A
    // span too long to fit, such as 50 to 1150, moves by only -50, so its low edge ends at 0.
    auto shift = [](float min, float max, float limit) {
        if (max > limit) return limit - max < -min ? -min : limit - max;
        return min < 0.0f ? -min : 0.0f;
    };
    const float dx = shift(r.xMin(), r.xMax(), width);
    const float dy = shift(r.yMin(), r.yMax(), height);
    if (dx != 0.0f || dy != 0.0f) panel.SetPosition(panel.position() + Engine::Vector3{dx, dy, 0.0f});
}

void TooltipController::DestroyContent(Engine::Transform& content) {
    std::vector<Engine::GameObject*> children;
    // Collected first, so deactivating and destroying the children cannot disturb the walk over
    // them.
    for (int i = 0; i < content.childCount(); ++i) children.push_back(&content.GetChild(i)->gameObject());
    // Out of the layout at once; the objects go at the end of the frame.
    for (Engine::GameObject* child : children) {
        child->SetActive(false);
        Engine::Destroy(child);
    }
}

bool TooltipController::IsPointerOver(const Engine::RectTransform& panel) {
    const Engine::EventSystem* events = Engine::EventSystem::current();
    // Without an event system nothing counts as hit, so a press then closes the tooltip.
    if (events == nullptr) return false;
    Engine::PointerEventData pointer;
    const Engine::Vector3 mouse = Engine::Input::mousePosition();
    pointer.position = {mouse.x, mouse.y};
    std::vector<Engine::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    for (const Engine::RaycastResult& hit : hits)
        if (hit.gameObject && hit.gameObject->transform().IsChildOf(panel)) return true;
    return false;
}

void TooltipController::Update() {
    const Engine::RectTransform* panel = tooltipPanel.Get();
    if (panel == nullptr || !panel->gameObject().activeSelf()) return;
    // The press is tested first, so the raycast runs only in frames where one begins.
    if ((Engine::Input::GetMouseButtonDown(0) || IsTouchDown()) && !IsPointerOverTooltip()) HideTooltip();
}

} // namespace Quellor::Game
