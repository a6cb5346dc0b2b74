#pragma once
// The herbs of a run: once the potion feature is unlocked, a herb of an unlocked ingredient
// appears on a free spawn point at the start of each of the level's spawn rounds; a ripe herb
// tapped on the board is picked and counted by kind. The counts live only in memory and are
// paid as ingredients when the run ends with lives left. Found by type (there is one per scene).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/json/OrderedMap.h"

namespace Quellor::Game {

class Ingredient;
class RoundData;

class GameIngredientController : public Engine::Component {
public:
    using IngredientCollectedHandler = Engine::Event<Ingredient&>;
    static constexpr float TakenDistance = 0.1f;

    // Editor data: spawn points on or beside the board.
    std::vector<Engine::Handle<Engine::Transform>> ingredientSpawnTransforms;
    // Raised last when a herb is picked.
    IngredientCollectedHandler OnIngredientCollectedHandller;

    // Herbs on the board, not yet picked, in spawn order.
    const std::vector<Engine::Handle<Ingredient>>& SpawnedIngredients() const { return spawnedIngredients; }
    // Picked herbs by ingredient id, in the order the kinds were first picked.
    const Engine::OrderedMap<std::string, int>& CollectedIngredients() const { return collectedIngredients; }

    // Picks a herb (its ripeness is the caller's test).
    void OnIngredientCollected(Ingredient& ingredient);
    void OnRoundStart(int round, const RoundData& roundData);
    // One herb of a random unlocked ingredient on a free spawn point; null when none could be made.
    Ingredient* SpawnIngredient();

    void Start() override;
    void OnDestroy() override { roundStartSubscription = {}; }

private:
    Engine::Vector3 ChooseSpawnPosition() const;

    std::vector<Engine::Handle<Ingredient>> spawnedIngredients;
    Engine::OrderedMap<std::string, int> collectedIngredients;
    Engine::Subscription roundStartSubscription;
};

} // namespace Quellor::Game
