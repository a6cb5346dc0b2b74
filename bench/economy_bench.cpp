// The economy's save-heavy paths on the real services and configs: opening a ready chest and
// paying what it holds (drawn contents, currencies, hero cards, the chest entity written), and a
// full save of the potion and chest entities.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/Core.h"
#include "engine/json/DateTime.h"
#include "engine/platform/Paths.h"
#include "game/content/ConfigDatabase.h"
#include "game/progression/CharacterSystem.h"
#include "game/progression/ChestManager.h"
#include "game/progression/FeatureSystem.h"
#include "game/progression/PlayerLevelSystem.h"
#include "game/progression/PotionSystem.h"
#include "game/progression/RewardSystem.h"

namespace {

using namespace Quellor::Game;
using Tovane::BaseServices::TovaneServices;

// The locator and the economy's systems in one scene, on a data folder of its own.
struct EconomyWorld {
    // The constructor body points the persistent data path here, before the scene with the
    // services is loaded.
    std::filesystem::path folder = BenchSupport::DataFolder() / "economy";
    Engine::Application app;

    // The order matters: the folder is emptied, then made the data path, and only then are the
    // services and systems created, so they start without data from an earlier run.
    EconomyWorld() {
        Engine::Log::SetStderrEnabled(false);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Paths::SetPersistentDataPath(folder.string());
        const ConfigDatabase& db = ConfigDatabase::Game();
        // Several systems receive addresses into db instead of copies, so the database has to
        // outlive the scene.
        Engine::SceneManager::Register(0, "EconomyBench", [&db](Engine::Scene&) {
            Engine::GameObject::Create("Services").AddComponent<TovaneServices>();
            auto& systems = Engine::GameObject::Create("Systems");
            systems.AddComponent<PlayerLevelSystem>().playerLevelData = &db.GetPlayerLevelData();
            systems.AddComponent<FeatureSystem>().featureConfigs = db.GetFeatureConfigs();
            auto& characters = systems.AddComponent<CharacterSystem>();
            characters.characterDatas = &db.GetCharacterDatas();
            characters.wholeCharacterDatas = &db.GetWholeCharacterDatas();
            characters.cardsRequiredForLevel = db.GetCharacterSystemConfig().cardsRequiredForLevel;
            auto& rewards = systems.AddComponent<RewardSystem>();
            rewards.rewardConfigs = &db.GetRewardConfigs();
            rewards.expeditionRewardDatas = &db.GetExpeditionRewardDatas();
            auto& chests = systems.AddComponent<ChestManager>();
            chests.chestRewardRanges = db.GetChestManagerConfig().chestRewardRanges;
            systems.AddComponent<PotionSystem>().RecipeData = &db.GetRecipeData();
        });
        Engine::SceneManager::LoadScene(0);
        // Ten frames pass before a benchmark reads the systems through Instance() and changes
        // their entities, which keeps their start-up work out of the timing.
        for (int i = 0; i < 10; ++i) app.Step();
    }
    ~EconomyWorld() {
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the process.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Builds a medium chest whose waiting time is already over. The id is also the key under which
    // callers store it in currentChests.
    static ChestData ReadyChest(const std::string& id) {
        ChestData chest;
        chest.id = id;
        chest.notificationId = 1;
        chest.chestId = "medium_chest";
        chest.type = ChestType::Medium;
        // One minute in the past: a chest built at 12:00 has the unlock time 11:59.
        chest.unlockTime = Engine::DateTime::UtcNow().AddMinutes(-1);
        return chest;
    }
};

// Every pass stores the same chest again before claiming it, so each claim finds a chest under
// that id however the previous one left the entity. Storing it and drawing the contents are both
// inside the timed part.
void BM_OpenChestAndPayItsRewards(benchmark::State& state) {
    EconomyWorld world;
    // The world is declared first because its scene creates this instance.
    ChestManager& chests = *ChestManager::Instance();
    const ChestData chest = EconomyWorld::ReadyChest("bench_chest");
    for (auto _ : state) {
        chests.GetEntity().currentChests.Set(chest.id, chest);
        const auto contents = chests.GenerateChestRewards(chest.type, false);
        benchmark::DoNotOptimize(chests.ClaimChestRewards(chest.id, contents));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OpenChestAndPayItsRewards)->Unit(benchmark::kMicrosecond);

// Fills both live entities once, outside the timing, then saves the same content in every pass.
// The size of the recipe configs decides how much potion data is written.
void BM_SavePotionAndChestEntities(benchmark::State& state) {
    EconomyWorld world;
    // A reference, so the entries below go into the system's own entity.
    PotionSystemEntity& potions = PotionSystem::Instance()->GetEntity();
    // Every configured ingredient gets an amount, giving the entity an entry for each one.
    for (const auto& ingredient : ConfigDatabase::Game().GetRecipeData().Ingredients)
        potions.ingredients.Set(ingredient->IngredientId, 12);
    for (const auto& potion : ConfigDatabase::Game().GetRecipeData().Potions) {
        potions.potions.Set(potion->PotionId, 3);
        // Appends without looking for duplicates, which relies on the empty data folder each
        // EconomyWorld starts with.
        potions.unlockedPotions.push_back(potion->PotionId);
    }
    // Five minutes ahead, so the saved data also holds a brew that is still running.
    potions.brewingPotions.Set("healing_potion", Engine::DateTime::UtcNow().AddMinutes(5));
    ChestManagerEntity& chests = ChestManager::Instance()->GetEntity();
    for (const char* id : {"a", "b", "c"}) {
        ChestData chest = EconomyWorld::ReadyChest(id);
        // Index 0 needs at least one expedition chest reward in the config. The rewards give each
        // of the three chests contents to write as well.
        chest.rewardDatas = ConfigDatabase::Game().GetExpeditionRewardDatas().expeditionChestRewards[0].rewards;
        chests.currentChests.Set(chest.id, chest);
    }
    auto* save = TovaneServices::SaveService();
    for (auto _ : state) {
        save->SetTypeData(potions);
        save->SetTypeData(chests);
    }
    // Two entities are saved per pass, so 100 iterations count as 200 items.
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_SavePotionAndChestEntities)->Unit(benchmark::kMicrosecond);

} // namespace

QUELLOR_BENCHMARK_MAIN()
