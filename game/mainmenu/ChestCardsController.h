#pragma once
// The menu's chest row: one pooled chest card per chest held, in slot order, then one empty slot
// per free place up to the slot count. Rebuilt at start and when the claim window closes; the
// countdowns tick every physics step.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"

namespace Quellor::Game {

class ChestCard;
class ChestManager;
class ChestSlot;

class ChestCardsController : public Engine::Component {
public:
    static constexpr int StartDelayMilliseconds = 300;

    // Set by the row's builder.
    Engine::PrefabRef chestCardTemplate;
    Engine::PrefabRef chestSlotTemplate;
    Engine::Handle<Engine::RectTransform> chestCardsParent;

    // The cards and slots on display that still exist, in row order.
    std::vector<ChestCard*> DisplayingCards() const;
    std::vector<ChestSlot*> DisplayingSlots() const;

    void DisplayChestCards();
    void DisplayChestSlots();
    void UpdateTime();
    void Clear();
    void SetupForChestAnimations();

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Engine::Task<void> StartAsync();
    Engine::GameObject* Spawn(const Engine::PrefabRef& prefab);

    std::vector<Engine::Handle<ChestCard>> displayingCards;
    std::vector<Engine::Handle<ChestSlot>> displayingSlots;
    Engine::Handle<ChestManager> cm;
};

} // namespace Quellor::Game
