#pragma once
// The fight's potion bar: one slot per potion kind the player owns, built once per visit of the
// battle scene and shown only during fights; it also makes the effect areas of dropped potions.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/events/Subscription.h"
#include "engine/ui/RectTransform.h"

namespace Quellor::Game {

class BasePotionEffect;
class GamePotionUISlot;
class PotionAreaPreview;
class PotionData;

class GamePotionController : public Engine::Component {
public:
    // Editor data.
    Engine::Handle<Engine::RectTransform> potionsUI;
    Engine::Handle<Engine::RectTransform> potionsParent;
    Engine::PrefabRef potionSlotTemplate;
    Engine::Handle<PotionAreaPreview> potionAreaPreview;

    PotionAreaPreview* GetPotionAreaPreview() const { return potionAreaPreview.Get(); }
    const std::vector<Engine::Handle<GamePotionUISlot>>& Slots() const { return slots; }

    // A plain copy of the potion's area template at the position, under this controller; null
    // (with a warning) when the template is unknown.
    BasePotionEffect* CreatePotionArea(const PotionData& potionData, Engine::Vector3 position);

    void Start() override;
    void OnDestroy() override { subscriptions = Engine::SubscriptionSet(); }

private:
    void BuildSlots();
    void SetBarShown(bool shown);

    std::vector<Engine::Handle<GamePotionUISlot>> slots;
    Engine::SubscriptionSet subscriptions;
};

} // namespace Quellor::Game
