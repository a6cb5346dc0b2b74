#pragma once
// Shows a compact tooltip next to the board character the touch input has selected, on the side
// facing the middle of the screen, and hides it on deselection, on a tap outside it, and when the
// character it shows is gone. Idle in a scene without the board's touch input.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/events/Subscription.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/expedition/Tooltip.h"

namespace Quellor::Game {

class CharacterBase;

class CharacterTooltipController : public Engine::Component {
public:
    // The screen distance the anchor is moved from the character toward the middle.
    static constexpr float AnchorShift = 50.0f;

    Engine::Handle<Engine::RectTransform> tooltipPanel;
    Engine::Handle<Engine::Canvas> canvas;
    Engine::Handle<Engine::RectTransform> characterUITransform;
    Engine::PrefabRef characterTooltipPrefab;
    Engine::Handle<Engine::Transform> contentContainer;

    Tooltip* CurrentTooltip() const { return tooltip.Get(); }

    void ShowCharacterTooltip(CharacterBase* character);
    void HideTooltip();

    static Engine::Vector2 GetAnchorBasedOnScreen(Engine::Vector2 screenPos);
    static Engine::Vector2 GetPivotBasedOnScreen(Engine::Vector2 screenPos);

    void Start() override;
    void Update() override;

private:
    void OnCharacterSelected(CharacterBase& character);
    void OnCharacterDeselected(CharacterBase& character);
    Tooltip* CreateTooltip(Engine::RectTransform& targetTransform, const Engine::PrefabRef& tooltipPrefab);
    bool IsPointerOverTooltip() const;

    Engine::Handle<Tooltip> tooltip;
    Engine::SubscriptionSet subscriptions;
    // The selected character's screen point, which decides the side the next tooltip opens on.
    std::optional<Engine::Vector2> placementPoint;
};

} // namespace Quellor::Game
