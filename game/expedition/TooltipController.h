#pragma once
// The scene's one tooltip panel for items, abilities and heroes: fills it with a copy of the
// right view, places it beside the tapped element by where that element sits on the screen, and
// hides it when the player touches anywhere outside it.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/SingletonComponent.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/expedition/Tooltip.h"

namespace Quellor::Game {

class BaseAbility;
class CharacterBase;
class CharacterData;
class ItemData;

class TooltipController : public Engine::SingletonComponent<TooltipController> {
public:
    Engine::Handle<Engine::RectTransform> tooltipPanel;
    Engine::Handle<Engine::Canvas> canvas;
    Engine::PrefabRef itemTooltipTemplate;
    Engine::PrefabRef abilityTooltipTemplate;
    Engine::PrefabRef characterDetailTooltipTemplate;
    Engine::Handle<Engine::Transform> contentContainer;

    Tooltip* CurrentTooltip() const { return tooltip.Get(); }

    // Each hides the tooltip shown, then shows one for the data when there is data.
    void ShowItemTooltip(const ItemData* data, Engine::Transform& targetTransform);
    void ShowAbilityTooltip(const BaseAbility* data, Engine::Transform& targetTransform, const CharacterBase* character);
    void ShowCharacterDetailTooltip(const CharacterData* data, Engine::Transform& targetTransform);
    void HideTooltip();

    // Places and shows the panel with a new copy of the view beside `targetTransform`.
    Tooltip* CreateTooltip(Engine::Transform& targetTransform, const Engine::PrefabRef& tooltipTemplate);
    // The placement by the target's screen position: left, middle or right third; lower or
    // upper half.
    static Engine::Vector2 GetAnchorBasedOnScreen(Engine::Vector2 screenPos);
    static Engine::Vector2 GetPivotBasedOnScreen(Engine::Vector2 screenPos);
    static float GetWidthBasedOnScreen(Engine::Vector2 screenPos);
    static bool IsTouchDown();
    bool IsPointerOverTooltip() const;
    // Shared with the board character's tooltip: whether a UI raycast at the pointer hits the
    // panel or anything below it, and the removal of a panel's view copies.
    static bool IsPointerOver(const Engine::RectTransform& panel);
    static void DestroyContent(Engine::Transform& content);
    // Lays the panel out at once and moves it back onto the screen where its placement beside
    // the target would leave part of it off the edge.
    static void KeepOnScreen(Engine::RectTransform& panel);

    void Awake() override;
    void Update() override;

private:
    Engine::Handle<Tooltip> tooltip;
};

} // namespace Quellor::Game
