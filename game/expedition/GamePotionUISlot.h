#pragma once
// One potion of the fight's potion bar: its icon is dragged onto the board, where the potion is
// spent and leaves its effect area at the drop point; released over the slot or off the ground,
// the icon goes back and nothing is spent. Each slot can be used once per visit of the scene.
// A tap does nothing.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Subscription.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/BaseButton.h"

namespace Quellor::Game {

class GameInputController;
class GamePotionController;
class PotionData;

class GamePotionUISlot : public BaseButton,
                         public Engine::IBeginDragHandler,
                         public Engine::IDragHandler,
                         public Engine::IEndDragHandler {
public:
    static constexpr float DropSeconds = 0.5f;

    // Editor data.
    Engine::Handle<Engine::Image> iconImage;
    Engine::Handle<Engine::Text> countText;
    Engine::Handle<Engine::Text> nameText;
    Engine::Vector3 potionDragOffset;
    bool canDrag = false;
    float maxTiltAngle = 0.9f;
    float tiltSpeed = 0.0f;
    float returnSpeed = 0.0f;

    const PotionData* GetPotionData() const { return potionData; }
    bool CanDrag() const { return canDrag; }
    bool IsDragging() const { return isDragging; }
    float CurrentTilt() const { return currentTilt; }

    // Shows the potion's icon, name and count: forceCount when not negative, else the owned count.
    void Init(const PotionData* potion, int forceCount);

    void BaseOnClick() override {}
    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool IsOverOwnButton(Engine::Vector2 screenPos) const;
    void ReturnIcon();
    void Drop(Engine::Vector3 groundPoint);
    // The drag stops without spending anything (a fight that ends mid-drag).
    void CancelDrag();
    void StopDragging();

    const PotionData* potionData = nullptr;
    int forceCount = -1;
    bool isDragging = false;
    Engine::Handle<GameInputController> inputController;
    Engine::Handle<GamePotionController> potionController;
    Engine::Vector3 iconLastPosition;
    float tiltForce = 0.0f;
    float currentTilt = 0.0f;
    Engine::Subscription combatEndSubscription;
};

} // namespace Quellor::Game
