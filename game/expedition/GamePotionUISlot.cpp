/*
 * Lets the player drag a potion's icon onto the ground to use it. OnBeginDrag detaches the icon
 * and blocks the board, OnDrag moves icon and preview, Update tilts the icon, and OnEndDrag either
 * drops the potion or brings the icon back. isDragging gates the steps between begin and end,
 * while canDrag shuts the slot after a drop. A drop spends the potion at once, but its area
 * appears only when the falling icon's tween completes.
 */
#include "game/expedition/GamePotionUISlot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/CombatManager.h"
#include "game/content/PotionData.h"
#include "game/expedition/GameInputController.h"
#include "game/expedition/GamePotionController.h"
#include "game/expedition/PotionAreaPreview.h"
#include "game/progression/PotionSystem.h"

namespace Quellor::Game {

using Engine::Vector2;
using Engine::Vector3;

namespace {

const Engine::Color SpentColor{0.5f, 0.5f, 0.5f, 1.0f};

Vector3 ScreenPoint(Vector2 position) { return Vector3(position.x, position.y, 0.0f); }

} // namespace

void GamePotionUISlot::Awake() {
    BaseButton::Awake();
    inputController = Engine::FindObjectOfType<GameInputController>();
    potionController = Engine::FindObjectOfType<GamePotionController>();
}

void GamePotionUISlot::Start() {
    // A fight can end while a finger still holds the icon; the drag is then undone and no potion
    // is spent.
    if (CombatManager* combat = CombatManager::Instance())
        combatEndSubscription = combat->onCombatEnd.Subscribe([this](bool) { CancelDrag(); });
}

void GamePotionUISlot::OnDestroy() {
    combatEndSubscription = {};
    // Hides the preview and frees the board, which would otherwise go on ignoring fingers for a
    // slot that is gone.
    StopDragging();
    // Ends a running drop tween by the id that Drop gave it, so it does not move an icon that is
    // being destroyed.
    if (iconImage) Engine::DOTween::Kill(Engine::TweenId(static_cast<const Engine::Object&>(*iconImage)));
    BaseButton::OnDestroy();
}

void GamePotionUISlot::Init(const PotionData* potion, int count) {
    potionData = potion;
    forceCount = count;
    if (potion == nullptr) return;
    if (iconImage) iconImage->SetSprite(potion->Icon);
    if (nameText) nameText->SetText(potion->PotionName);
    // A negative count means the owned number, or 0 if the potion is not in the store. A count of
    // 3 shows 3; -1 with 5 owned shows 5.
    int shown = count;
    if (shown < 0) {
        PotionSystem* potions = PotionSystem::Instance();
        const int* owned = potions != nullptr ? potions->GetEntity().potions.Find(potion->PotionId) : nullptr;
        shown = owned != nullptr ? *owned : 0;
    }
    if (countText) countText->SetText(std::to_string(shown));
}

// Asks the event system for all hits at the point, so the button is found even when another
// element lies over it.
bool GamePotionUISlot::IsOverOwnButton(Vector2 screenPos) const {
    const Engine::EventSystem* events = Engine::EventSystem::current();
    const Engine::Button* own = Button();
    if (events == nullptr || own == nullptr) return false;
    Engine::PointerEventData probe;
    probe.position = screenPos;
    std::vector<Engine::RaycastResult> hits;
    events->RaycastAll(probe, hits);
    const Engine::Transform& ownTransform = own->transform();
    return std::any_of(hits.begin(), hits.end(), [&](const Engine::RaycastResult& hit) {
        return hit.gameObject && hit.gameObject->transform().IsChildOf(ownTransform);
    });
}

void GamePotionUISlot::OnBeginDrag(Engine::PointerEventData& data) {
    // Leaving here keeps isDragging false, so the later drag and end events of the same touch do
    // nothing either.
    if (!canDrag || potionData == nullptr || !iconImage) return;
    Engine::Transform& icon = iconImage->transform();
    icon.SetParent(&transform().root(), true);
    // The icon travels with the finger and would otherwise take the pointer hits meant for what
    // lies below it.
    iconImage->raycastTarget = false;
    iconLastPosition = ScreenPoint(data.position);
    if (potionController)
        if (PotionAreaPreview* preview = potionController->GetPotionAreaPreview()) {
            preview->Show();
            preview->Setup(*potionData);
        }
    isDragging = true;
    if (inputController) inputController->SetDraggingPotionSlot(this);
}

void GamePotionUISlot::OnDrag(Engine::PointerEventData& data) {
    if (!canDrag || !isDragging || !iconImage) return;
    Engine::RaycastHit ground;
    // Without ground under the finger, icon and preview both stay at their last place.
    if (!inputController || !inputController->Raycast(data.position, inputController->GroundLayermask(), ground)) return;
    Engine::Transform& icon = iconImage->transform();
    iconLastPosition = icon.position();
    Vector3 target = ScreenPoint(data.position);
    // The offset applies only away from the button, so the icon sits right under the finger while
    // a release would still cancel.
    if (!IsOverOwnButton(data.position)) target = target + potionDragOffset;
    icon.SetPosition(target);
    if (potionController)
        if (PotionAreaPreview* preview = potionController->GetPotionAreaPreview()) preview->transform().SetPosition(ground.point);
    const Vector3 moved = target - iconLastPosition;
    const float length = moved.Magnitude();
    // The horizontal part of the movement's direction, from -1 to 1: a move of (30, 40) has length
    // 50 and gives 0.6. The length test avoids dividing by zero when the icon did not move.
    tiltForce = length > 0.00001f ? moved.x / length : 0.0f;
}

void GamePotionUISlot::Update() {
    if (!isDragging || !iconImage) return;
    const float dt = Engine::Time::deltaTime();
    const bool tilting = std::fabs(tiltForce) > 0.1f;
    // The icon leans against the movement. If maxTiltAngle were 20, a force of 0.6 would aim at
    // -12 degrees; at a force of 0.1 or less it returns upright.
    const float target = tilting ? -tiltForce * maxTiltAngle : 0.0f;
    const float rate = tilting ? tiltSpeed : returnSpeed;
    // The clamp keeps a long frame from carrying the tilt past its target.
    currentTilt += (target - currentTilt) * std::clamp(dt * rate, 0.0f, 1.0f);
    iconImage->transform().SetEulerAngles({0.0f, 0.0f, currentTilt});
    // The force fades when no drag event renews it, so a finger held still lets the icon
    // straighten. With a frame of 0.02 seconds, 0.6 becomes 0.588.
    tiltForce += (0.0f - tiltForce) * std::clamp(dt, 0.0f, 1.0f);
}

void GamePotionUISlot::StopDragging() {
    isDragging = false;
    if (potionController)
        if (PotionAreaPreview* preview = potionController->GetPotionAreaPreview()) preview->Hide();
    // Clears the entry only if it is this slot's, so destroying one slot does not end another
    // slot's drag.
    if (inputController && inputController->DraggingPotionSlot() == this) inputController->SetDraggingPotionSlot(nullptr);
}

void GamePotionUISlot::OnEndDrag(Engine::PointerEventData& data) {
    if (!canDrag || !isDragging) return;
    // Comes before the drop, so a fight that ends while the icon falls finds no drag to cancel and
    // the tween runs on.
    StopDragging();
    Engine::RaycastHit ground;
    // Releasing over the slot's own button is how the player takes the drag back without using the
    // potion.
    const bool onGround = inputController && !IsOverOwnButton(data.position) &&
                          inputController->Raycast(data.position, inputController->GroundLayermask(), ground);
    if (onGround)
        Drop(ground.point);
    else
        ReturnIcon();
}

void GamePotionUISlot::CancelDrag() {
    if (!isDragging) return;
    StopDragging();
    ReturnIcon();
}

// Undoes everything the drag changed on the icon, including the tilt values, so that a next drag
// starts upright and the icon takes pointer hits again.
void GamePotionUISlot::ReturnIcon() {
    if (!iconImage) return;
    Engine::Transform& icon = iconImage->transform();
    icon.SetParent(&transform(), false);
    icon.SetLocalPosition({0.0f, 0.0f, 0.0f});
    icon.SetEulerAngles({0.0f, 0.0f, 0.0f});
    currentTilt = 0.0f;
    tiltForce = 0.0f;
    iconImage->raycastTarget = true;
}

void GamePotionUISlot::Drop(Vector3 groundPoint) {
    // ReturnIcon does not set this back, so the slot allows one drop even when more of the potion
    // are owned.
    canDrag = false;
    if (PotionSystem* potions = PotionSystem::Instance()) potions->UsePotion(potionData->PotionId);
    Engine::Transform& icon = iconImage->transform();
    Engine::Handle<GamePotionUISlot> self(this);
    const PotionData* potion = potionData;
    // Lowers the icon by the height that OnDrag had added, so it seems to fall to the point of
    // release.
    Engine::DOMove(icon, icon.position() - Vector3(0.0f, potionDragOffset.y, 0.0f), DropSeconds)
        .SetEase(Engine::Ease::InOutSine)
        .SetId(Engine::TweenId(static_cast<const Engine::Object&>(*iconImage)))
        .OnComplete([self, potion, groundPoint] {
            // The tween may outlast the slot, so the callback holds a handle instead of a bare
            // pointer.
            if (!self) return;
            self->ReturnIcon();
            if (self->iconImage) self->iconImage->SetColor(SpentColor);
            if (Engine::Button* button = self->Button()) button->SetInteractable(false);
            // Uses the ground point found at release, so the area lands there even if the camera
            // has moved since.
            if (self->potionController && potion != nullptr) self->potionController->CreatePotionArea(*potion, groundPoint);
        });
}

} // namespace Quellor::Game
