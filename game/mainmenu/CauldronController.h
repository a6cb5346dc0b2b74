#pragma once
// The cauldron of the potion screen: when its ingredients make an unlocked potion, three quick
// taps start the brew; a fire burns while it brews; when ready a tap collects the potion. Any
// other tap only makes it puff. Selected ingredients fly from their slots into its mouth. Taps
// come from the cauldron picture's own button.
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/events/Subscription.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quellor::Game {

class IngredientSlotUI;

class CauldronController : public Engine::Component {
public:
    // Set by the scene builder.
    Engine::Handle<Engine::Transform> cauldronTransform;
    Engine::Handle<Engine::Transform> cauldronMouth;
    Engine::PrefabRef ingredientFlyingParticleTemplate;
    // Shown while a brew runs.
    Engine::Handle<Engine::GameObject> fire;
    float maxIntervalBetweenTaps = 0.3f;
    int requiredTapCount = 3;
    Engine::Handle<Engine::Image> tapTutorialHand;
    Engine::Handle<Engine::Text> cauldronText;

    int TapIndex() const { return tapIndex; }

    void UpdateCauldronText();
    void FlyIngredientToCauldron(IngredientSlotUI& slot);
    void OnTap();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void StartFire();
    void StopFire();
    void Puff();

    float lastTapTime = 0;
    int tapIndex = 0;
    Engine::Subscription selectionSubscription;
};

} // namespace Quellor::Game
