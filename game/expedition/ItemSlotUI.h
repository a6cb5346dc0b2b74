#pragma once
// One item widget: the item's picture on its background. In the run's inventory it is dragged
// onto one of the player's heroes to equip the item; elsewhere (a hero's row) it only shows it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine {
class Image;
class Transform;
} // namespace Engine

namespace Quellor::Game {

class CharacterBase;
class ItemData;

class ItemSlotUI : public Engine::Component,
                   public Engine::IBeginDragHandler,
                   public Engine::IDragHandler,
                   public Engine::IEndDragHandler {
public:
    // Template names: the small slot of item rows and the big slot of the run's inventory.
    static constexpr const char* SmallTemplate = "item_slot_small";
    static constexpr const char* BigTemplate = "item_slot_big";

    // Set by the template.
    Engine::Handle<Engine::Image> itemBackground;
    Engine::Handle<Engine::Image> itemIcon;
    bool canDrag = true;

    const ItemData* GetItemData() const { return itemData; }
    bool OnDrag() const { return onDrag; }
    Engine::Transform* ParentAfterDrag() const { return parentAfterDrag.Get(); }
    void SetParentAfterDrag(Engine::Transform* parent) { parentAfterDrag = parent; }

    // The catalogue item to show; null hides the picture.
    void Setup(const ItemData* data);
    // Back under the parent it was dragged from, hit by touches again.
    void ReturnToInventory();
    // The slot's tap: shows its item's tooltip beside it, unless the slot is being dragged.
    void OnButtonClick();

    // The board character under a screen point (the characters' layer), or null.
    static CharacterBase* CharacterAt(Engine::Vector2 screenPoint);
    // Only the player's own heroes take items: not an enemy, not a summon, not a hero with no
    // free item place.
    static bool CanTakeItem(const CharacterBase& character);

    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

private:
    void SetHitByTouches(bool value);

    const ItemData* itemData = nullptr;
    bool onDrag = false;
    Engine::Handle<Engine::Transform> parentAfterDrag;
};

} // namespace Quellor::Game
