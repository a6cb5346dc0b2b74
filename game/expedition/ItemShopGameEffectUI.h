#pragma once
// The backdrop of an item step of the shop: a pulsing top light, a pulsing and turning halo, and
// item icons that keep springing up, grow, spin and fall off the screen. Decoration only: on for
// an item step, off for any other step and at the switch to combat.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
} // namespace Engine

namespace Quellor::Game {

class RoundData;

class ItemShopGameEffectUI : public Engine::Component {
public:
    struct DropppingItemData {
        Engine::Handle<Engine::Image> image;
        // Seconds since it appeared, counted during its first half second only.
        float time = 0.0f;
    };

    // Set by the scene builder.
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::RectTransform> topLightRect;
    Engine::Handle<Engine::RectTransform> topLightHaloRect;
    Engine::Handle<Engine::RectTransform> droppingItemsParent;
    std::vector<std::string> droppingItemIcons;
    Engine::PrefabRef droppingItemIconTemplate;
    int maxDroppingItemCount = 8;
    float fallSpeed = 300.0f;

    const std::vector<DropppingItemData>& DroppingItems() const { return droppingItemInstancesList; }
    bool DropItems() const { return dropItems; }

    void OnShopSetup();
    void OnSwitchToCombat(int round, const RoundData& roundData);
    void SpawnDroppingItem();

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void FadeOut();

    std::vector<DropppingItemData> droppingItemInstancesList;
    bool dropItems = false;
    float lastItemSpawnTime = 0.0f;
    Engine::Handle<Engine::RectTransform> canvas;
};

} // namespace Quellor::Game
