/*
 * Spawns herbs at round start and takes them back when they are picked. A round passes through the
 * feature check and the level's round list before SpawnIngredient picks an ingredient, a template
 * and a free point. The spawnedIngredients list ties both halves together: it marks points as
 * taken, and only a herb still in it can be collected. Herbs are released the way they were made,
 * through the pool if there is one and by destroying them otherwise.
 */
#include "game/expedition/GameIngredientController.h"

#include <algorithm>

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/battle/EnumerableUtilities.h"
#include "game/battle/IFloatingTexts.h"
#include "game/battle/IRoundFlow.h"
#include "game/content/CampaignLevelData.h"
#include "game/content/FeatureConfig.h"
#include "game/content/IngredientData.h"
#include "game/expedition/Ingredient.h"
#include "game/progression/FeatureSystem.h"
#include "game/progression/PotionSystem.h"

namespace Quellor::Game {

namespace {

const Engine::Color CollectedColor{0.0f, 1.0f, 0.0f, 1.0f};

bool PotionFeatureUnlocked() {
    FeatureSystem* features = FeatureSystem::Instance();
    return features != nullptr && features->IsUnlocked(FeatureConfig::FeatureType::Potion);
}

} // namespace

void GameIngredientController::Start() {
    if (IRoundFlow* flow = IRoundFlow::Current())
        roundStartSubscription =
            flow->RoundStarted().Subscribe([this](int round, const RoundData& roundData) { OnRoundStart(round, roundData); });
}

void GameIngredientController::OnRoundStart(int round, const RoundData&) {
    // Tested at each round start, so a feature unlocked during the run takes effect from the next
    // round.
    if (!PotionFeatureUnlocked()) return;
    const IRoundFlow* flow = IRoundFlow::Current();
    const CampaignLevelData* level = flow != nullptr ? flow->GetCurrentLevelData() : nullptr;
    if (level == nullptr) return;
    const auto& rounds = level->IngredientSpawnRounds;
    if (std::find(rounds.begin(), rounds.end(), round) == rounds.end()) return;
    SpawnIngredient();
}

// Every step that can fail returns null before the herb enters spawnedIngredients, so the list
// never holds a half-made one.
Ingredient* GameIngredientController::SpawnIngredient() {
    PotionSystem* potions = PotionSystem::Instance();
    const std::vector<const IngredientData*> unlocked =
        potions != nullptr ? potions->GetUnlockedIngredients() : std::vector<const IngredientData*>{};
    if (unlocked.empty()) {
        Engine::Log::Warning("GameIngredientController: no ingredient is unlocked; no herb is spawned");
        return nullptr;
    }
    // Relies on Range leaving out its upper end: with 3 unlocked ingredients the index must be 0,
    // 1 or 2.
    const IngredientData* chosen =
        unlocked[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(unlocked.size())))];
    const Engine::PrefabRef prefab = Engine::Prefabs::Find(chosen->IngredientTemplate);
    if (!prefab) {
        Engine::Log::Warning("GameIngredientController: unknown herb template " + chosen->IngredientTemplate + " of ingredient " +
                             chosen->IngredientId);
        return nullptr;
    }
    const Engine::Vector3 position = ChooseSpawnPosition();
    auto* pool = Tovane::BaseServices::TovaneServices::PoolService();
    Engine::GameObject* herbObject = pool != nullptr ? pool->Spawn(prefab, position, Engine::Quaternion::Identity())
                                                     : &prefab->Instantiate(position, Engine::Quaternion::Identity());
    if (herbObject == nullptr) return nullptr;
    auto* herb = herbObject->GetComponent<Ingredient>();
    if (herb == nullptr) {
        Engine::Log::Warning("GameIngredientController: herb template " + chosen->IngredientTemplate + " has no Ingredient");
        // The copy already exists, so it must be given back or it would stay on the board as an
        // object nobody tracks.
        if (pool != nullptr)
            pool->Despawn(herbObject, 0.0f);
        else
            Engine::Destroy(herbObject);
        return nullptr;
    }
    // Without a pool nobody sent the spawn message.
    if (pool == nullptr) herb->OnSpawn();
    herbObject->transform().SetParent(&transform(), true);
    // Without a pool OnSpawn has already run at this point, so it cannot rely on ingredientData.
    herb->ingredientData = chosen;
    spawnedIngredients.emplace_back(herb);
    return herb;
}

// Takes the first free point in shuffled order, and the zero position when each point is empty or
// taken.
Engine::Vector3 GameIngredientController::ChooseSpawnPosition() const {
    for (const Engine::Handle<Engine::Transform>& point : EnumerableUtilities::Shuffle(&ingredientSpawnTransforms)) {
        if (!point) continue;
        const Engine::Vector3 at = point->position();
        // A herb 0.05 away blocks the point; one at TakenDistance or farther does not. Handles
        // whose herb is gone are passed over, so they do not hold a point.
        const bool taken = std::any_of(spawnedIngredients.begin(), spawnedIngredients.end(), [&](const auto& herb) {
            return herb && Engine::Vector3::Distance(herb->transform().position(), at) < TakenDistance;
        });
        if (!taken) return at;
    }
    return Engine::Vector3::Zero();
}

// Matches by object identity, not by ingredient kind, since several herbs of one kind may stand on
// the board.
void GameIngredientController::OnIngredientCollected(Ingredient& ingredient) {
    auto it = std::find_if(spawnedIngredients.begin(), spawnedIngredients.end(),
                           [&](const auto& herb) { return herb.Get() == &ingredient; });
    if (it == spawnedIngredients.end()) {
        Engine::Log::Warning("Attempted to collect an ingredient that was not spawned by this controller.");
        return;
    }
    // Removed before the herb is released, so its point is free again and a second call for the
    // same herb ends at the warning above.
    spawnedIngredients.erase(it);
    // The handle shows after the release whether the herb still exists; the event passes a
    // reference and is raised only then.
    Engine::Handle<Ingredient> picked(&ingredient);
    if (auto* pool = Tovane::BaseServices::TovaneServices::PoolService())
        pool->Despawn(&ingredient.gameObject(), 0.0f);
    else
        Engine::Destroy(&ingredient.gameObject());
    // A herb without data is still removed and announced, but shows no text and is not counted.
    if (const IngredientData* data = ingredient.ingredientData) {
        IFloatingTexts::ShowText(data->IngredientName + " collected!", CollectedColor);
        ++collectedIngredients[data->IngredientId];
    }
    if (picked) OnIngredientCollectedHandller.Raise(*picked);
}

} // namespace Quellor::Game
