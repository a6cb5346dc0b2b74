#pragma once
// One herb on the board: a pooled copy of its ingredient's template that grows one stage at each
// round start after it appeared, and can be picked once its last stage shows.
#include <vector>

#include "BaseScripts/Runtime/PoolService/IPoolable.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/Subscription.h"

namespace Quellor::Game {

class IngredientData;

class Ingredient : public Engine::Component, public Tovane::BaseServices::PoolServices::IPoolable {
public:
    // Editor data: one visual per stage, the first just sprouted, the last ripe.
    std::vector<Engine::Handle<Engine::GameObject>> growStates;
    int currentStateIndex = 0;
    // Set by the spawner.
    const IngredientData* ingredientData = nullptr;

    bool IsReady() const { return currentStateIndex >= static_cast<int>(growStates.size()) - 1; }
    const IngredientData* IngredientDataOf() const { return ingredientData; }

    // A short scale punch; the herb's own tweens are stopped first.
    void Bounce();
    void OnRoundStart();

    void OnSpawn() override;
    void OnDespawn() override;
    Engine::GameObject& gameObject() const override { return Component::gameObject(); }
    Engine::Transform& transform() const override { return Component::transform(); }

    void OnDestroy() override;

private:
    void ShowState();

    Engine::Subscription roundStartSubscription;
};

} // namespace Quellor::Game
