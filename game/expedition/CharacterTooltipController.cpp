/*
 * Turns selection events of the board input into one placed tooltip panel. A selection moves an
 * anchor near the character, notes the character's screen point and goes through
 * ShowCharacterTooltip to CreateTooltip, which uses that point up to pick the side. A single panel
 * is reused: its content is destroyed and rebuilt for each character, while the panel itself is
 * only switched on and off. Update handles the two ways of closing that come without a deselection
 * event.
 */
#include "game/expedition/CharacterTooltipController.h"

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/battle/CharacterBase.h"
#include "game/expedition/CharacterTooltip.h"
#include "game/expedition/GameInputController.h"
#include "game/expedition/TooltipController.h"

namespace Quellor::Game {

// The input controller is looked up once, here; one that appears later is not noticed.
void CharacterTooltipController::Start() {
    GameInputController* input = Engine::FindObjectOfType<GameInputController>();
    if (input == nullptr) return;
    subscriptions += input->onCharacterSelected.Subscribe([this](CharacterBase& c) { OnCharacterSelected(c); });
    subscriptions += input->onCharacterDeselected.Subscribe([this](CharacterBase& c) { OnCharacterDeselected(c); });
}

void CharacterTooltipController::OnCharacterSelected(CharacterBase& character) {
    Engine::RectTransform* anchor = characterUITransform.Get();
    const Engine::Camera* camera = Engine::Camera::main();
    // Without an anchor, camera or canvas there is no place to compute, so the tooltip of the
    // previous character is hidden instead of being left up.
    if (anchor == nullptr || camera == nullptr || !canvas) {
        ShowCharacterTooltip(nullptr);
        return;
    }
    anchor->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    anchor->SetPivot({0.5f, 0.5f});
    const Engine::Vector3 point = camera->WorldToScreenPoint(character.transform().position());
    const float half = static_cast<float>(Engine::Screen::Width()) * 0.5f;
    // On a screen 1920 wide the middle is 960: a character at x 400 puts the anchor at 450, one at
    // 1500 puts it at 1450. A character at 940 gets 990, past the middle.
    const Engine::Vector2 shifted{point.x < half ? point.x + AnchorShift : point.x - AnchorShift, point.y};
    // The side is the character's own: judged by the shifted anchor, a character just left of the
    // middle would get its tooltip drawn over itself.
    placementPoint = {point.x, point.y};
    Engine::Vector2 local;
    if (Engine::RectTransform* area = canvas->rectTransform())
        if (Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, shifted, local))
            anchor->SetAnchoredPosition(local);
    ShowCharacterTooltip(&character);
}

void CharacterTooltipController::OnCharacterDeselected(CharacterBase&) { HideTooltip(); }

void CharacterTooltipController::ShowCharacterTooltip(CharacterBase* character) {
    // Clears the previous view and its panel, but must leave placementPoint alone:
    // OnCharacterSelected has just set it for the CreateTooltip call below.
    HideTooltip();
    if (character == nullptr) return;
    Engine::RectTransform* anchor = characterUITransform.Get();
    if (anchor == nullptr) return;
    if (auto* view = dynamic_cast<CharacterTooltip*>(CreateTooltip(*anchor, characterTooltipPrefab))) {
        view->Setup(character);
        // Comes after Setup, which fills the view and rebuilds its layout, so the panel is checked
        // with its content in place.
        TooltipController::KeepOnScreen(*tooltipPanel);
    }
}

// Places the panel by lending it to the target for a moment: as the target's child it can be
// aligned to the target's edges with plain anchors and a zero offset. It then returns to its own
// parent with its world position kept. Gives null, with nothing created, when the prefab, panel or
// container is missing.
Tooltip* CharacterTooltipController::CreateTooltip(Engine::RectTransform& targetTransform,
                                                   const Engine::PrefabRef& tooltipPrefab) {
    Engine::RectTransform* panel = tooltipPanel.Get();
    Engine::Transform* content = contentContainer.Get();
    if (!tooltipPrefab || panel == nullptr || content == nullptr) return nullptr;
    Tooltip* view = tooltipPrefab->Instantiate(content).GetComponent<Tooltip>();
    Engine::Transform* home = panel->parent();
    panel->SetParent(&targetTransform, false);
    const Engine::ICanvasCamera* camera = canvas ? canvas->worldCamera() : nullptr;
    const Engine::Vector2 screen =
        placementPoint ? *placementPoint : Engine::RectTransformUtility::WorldToScreenPoint(camera, targetTransform.position());
    // Good for one placement only; a later call without a fresh point falls back to the target's
    // own position.
    placementPoint.reset();
    const Engine::Vector2 anchor = GetAnchorBasedOnScreen(screen);
    panel->SetAnchors(anchor, anchor);
    panel->SetPivot(GetPivotBasedOnScreen(screen));
    panel->SetAnchoredPosition({0, 0});
    // The true keeps the world position just found; with false the panel would jump to the same
    // offsets under its old parent.
    panel->SetParent(home, true);
    panel->gameObject().SetActive(true);
    tooltip = view;
    return view;
}

// Picks the point of the target that the panel is pinned to. At 1920 by 1080, the point (400, 200)
// lies in the left half with a height ratio of about 0.19, which gives (1, 1), the target's corner
// toward the middle of the screen.
Engine::Vector2 CharacterTooltipController::GetAnchorBasedOnScreen(Engine::Vector2 screenPos) {
    const bool left = screenPos.x < static_cast<float>(Engine::Screen::Width()) * 0.5f;
    const float r = screenPos.y / static_cast<float>(Engine::Screen::Height());
    return {left ? 1.0f : 0.0f, r <= 0.33f ? 1.0f : (r <= 0.66f ? 0.5f : 0.0f)};
}

// The mirror of GetAnchorBasedOnScreen, and the thresholds of the two must stay equal. The point
// (400, 200) gives (0, 0) here, so the panel's opposite corner meets the target's and the panel
// extends away from it, toward the middle.
Engine::Vector2 CharacterTooltipController::GetPivotBasedOnScreen(Engine::Vector2 screenPos) {
    const bool left = screenPos.x < static_cast<float>(Engine::Screen::Width()) * 0.5f;
    const float r = screenPos.y / static_cast<float>(Engine::Screen::Height());
    return {left ? 0.0f : 1.0f, r <= 0.33f ? 0.0f : (r <= 0.66f ? 0.5f : 1.0f)};
}

void CharacterTooltipController::HideTooltip() {
    tooltip = nullptr;
    if (Engine::Transform* content = contentContainer.Get()) TooltipController::DestroyContent(*content);
    if (Engine::RectTransform* panel = tooltipPanel.Get()) panel->gameObject().SetActive(false);
}

bool CharacterTooltipController::IsPointerOverTooltip() const {
    const Engine::RectTransform* panel = tooltipPanel.Get();
    return panel != nullptr && TooltipController::IsPointerOver(*panel);
}

void CharacterTooltipController::Update() {
    const Engine::RectTransform* panel = tooltipPanel.Get();
    if (panel == nullptr || !panel->gameObject().activeSelf()) return;
    // A character sold or removed while shown takes its tooltip with it.
    if (auto* view = dynamic_cast<CharacterTooltip*>(tooltip.Get()); view != nullptr && view->LostCharacter()) {
        HideTooltip();
        return;
    }
    if ((Engine::Input::GetMouseButtonDown(0) || TooltipController::IsTouchDown()) && !IsPointerOverTooltip()) HideTooltip();
}

} // namespace Quellor::Game
