/*
 * Shows one item and carries it to a hero. The start of a drag remembers the parent and lifts the
 * slot to the root, each move follows the pointer and marks suitable heroes, and the end either
 * hands the item over or puts the slot back. The onDrag flag, set by the moves, keeps a tap from
 * opening the tooltip during a drag, while canDrag turns all three drag steps off.
 */
#include "game/expedition/ItemSlotUI.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterPrefabs.h"
#include "game/battle/GameCharacterManager.h"
#include "game/expedition/TooltipController.h"
#include "game/battle/IExpeditionSaveSystem.h"
#include "game/content/ItemData.h"
#include "game/expedition/CharacterIndicatorController.h"
#include "game/expedition/ItemInventory.h"

namespace Quellor::Game {

void ItemSlotUI::Setup(const ItemData* data) {
    itemData = data;
    Engine::Image* icon = itemIcon.Get();
    if (icon == nullptr) return;
    // A null item only disables the image; the former sprite stays set behind it until the next
    // item replaces it.
    icon->SetEnabled(data != nullptr);
    if (data != nullptr) icon->SetSprite(data->icon);
}

// Both images change together, since either one left on would still catch the pointer while the
// slot is carried under it.
void ItemSlotUI::SetHitByTouches(bool value) {
    if (Engine::Image* image = itemBackground.Get()) image->raycastTarget = value;
    if (Engine::Image* image = itemIcon.Get()) image->raycastTarget = value;
}

void ItemSlotUI::ReturnToInventory() {
    if (Engine::Transform* parent = parentAfterDrag.Get()) transform().SetParent(parent, true);
    SetHitByTouches(true);
}

CharacterBase* ItemSlotUI::CharacterAt(Engine::Vector2 screenPoint) {
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) return nullptr;
    const Engine::Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    Engine::RaycastHit hit;
    // The mask has the single bit of the characters' layer, so for layer 8 it is 256 and colliders
    // on other layers cannot block the ray. The collider may sit on a child object, hence the
    // search up through the parents.
    const int mask = 1 << CharacterPrefabs::CharacterLayer();
    if (!Engine::Physics::Raycast(ray.origin, ray.direction, hit, Engine::Physics::Infinity, mask)) return nullptr;
    const Engine::Transform* hitTransform = hit.transform.Get();
    return hitTransform != nullptr ? hitTransform->gameObject().GetComponentInParent<CharacterBase>() : nullptr;
}

bool ItemSlotUI::CanTakeItem(const CharacterBase& character) {
    const GameCharacterManager* roster = GameCharacterManager::Instance();
    return roster != nullptr && roster->IsCharacterOwned(character) && character.IsFriend() && !character.IsTemporary &&
           character.CanAddItem();
}

void ItemSlotUI::OnBeginDrag(Engine::PointerEventData&) {
    if (!canDrag) return;
    // Must be read before the move to the root, or the slot would return to the root instead of
    // its row.
    parentAfterDrag = transform().parent();
    // Under the canvas root, so the dragged slot draws above every panel.
    transform().SetParent(&transform().root(), true);
    transform().SetAsLastSibling();
    SetHitByTouches(false);
}

void ItemSlotUI::OnDrag(Engine::PointerEventData& data) {
    if (!canDrag) return;
    // A root canvas's world units are screen pixels.
    transform().SetPosition({data.position.x, data.position.y, transform().position().z});
    onDrag = true;
    // The heroes the item suits best are marked while it is carried.
    CharacterIndicatorController* indicators = CharacterIndicatorController::Instance();
    if (indicators != nullptr && itemData != nullptr) indicators->IndicateCharactersWithRoles(itemData->bestRole);
}

void ItemSlotUI::OnButtonClick() {
    if (onDrag || itemData == nullptr) return;
    if (TooltipController* tooltips = TooltipController::Instance()) tooltips->ShowItemTooltip(itemData, transform());
}

void ItemSlotUI::OnEndDrag(Engine::PointerEventData& data) {
    if (!canDrag) return;
    onDrag = false;
    if (CharacterIndicatorController* indicators = CharacterIndicatorController::Instance()) indicators->ClearIndicators();
    if (TooltipController* tooltips = TooltipController::Instance()) tooltips->HideTooltip();
    // Only a waiting item is handed over: a slot of a hero's row would otherwise copy the item
    // it shows onto a second hero.
    ItemInventory* inventory = ItemInventory::Instance();
    CharacterBase* character = CharacterAt(data.position);
    // Any failed condition sends the slot back with its item, so a drop beside the heroes or on a
    // full one costs the player nothing.
    if (character == nullptr || itemData == nullptr || inventory == nullptr || !inventory->Holds(*this) ||
        !CanTakeItem(*character)) {
        ReturnToInventory();
        return;
    }
    character->AddItem(itemData);
    IExpeditionSaveSystem::Request();
    // Raised while the slot is still alive and still in the inventory, so listeners can read its
    // item. RemoveItem destroys this slot's own object and therefore comes last, with no member
    // touched after it.
    inventory->OnItemGivenToCharacter.Raise(*this);
    inventory->RemoveItem(this);
}

} // namespace Quellor::Game
