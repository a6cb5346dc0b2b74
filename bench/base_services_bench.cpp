// The base services' hot paths: a 50 KB save entity written and read back through the save
// service's scrambled files, a save request as the main thread pays for it, and one pooled
// clone spawned and despawned.
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include "BaseScripts/Runtime/PoolService/PoolService.h"
#include "BaseScripts/Runtime/PoolService/PoolServiceSettings.h"
#include "BaseScripts/Runtime/SaveService/EncryptedSaveHandler.h"
#include "BaseScripts/Runtime/SaveService/JsonEntity.h"
#include "BaseScripts/Runtime/SaveService/SaveFileKey.h"
#include "BaseScripts/Runtime/SaveService/SaveService.h"
#include "BaseScripts/Runtime/Utilities/FileUtilities.h"
#include "engine/core/Core.h"
#include "engine/platform/Paths.h"

namespace {

using namespace Tovane::BaseServices;

class RunEntity : public SaveServices::RecordEntity<RunEntity> {
public:
    std::vector<std::string> entries;
    std::string Name() const override { return "bench_entity"; }
    template <class V>
    void Visit(V& v) {
        v("entries", entries);
    }
};

// Waits for the save writes still owed to the disk.
void FlushSaveWrites() { Utilities::FileUtilities::Flush(); }

struct BenchDataFolder {
    std::filesystem::path path = BenchSupport::DataFolder() / "base-services";
    BenchDataFolder() {
        std::filesystem::create_directories(path);
        Engine::Paths::SetPersistentDataPath(path.string());
    }
    ~BenchDataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void BM_SaveAndReadBack50KBEntity(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    Engine::Application app;
    BenchDataFolder folder;
    SaveServices::SaveService saves(std::make_unique<SaveServices::EncryptedSaveHandler>(SaveServices::SaveFileKey), true);
    saves.CreateTypeData<RunEntity>("bench_entity");
    auto entity = saves.GetTypeData<RunEntity>();
    // Mixed text, with characters of every UTF-8 length, about 50 KB once serialized.
    while (entity->Serialize().size() < 50 * 1024) entity->entries.push_back("hero_\xC3\xA9_\xE2\x82\xAC_\xF0\x9F\x98\x80_0123456789");
    for (auto _ : state) {
        saves.SetTypeData(entity);
        benchmark::DoNotOptimize(saves.LoadTypeData<RunEntity>());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(entity->Serialize().size()) * 2);
}
BENCHMARK(BM_SaveAndReadBack50KBEntity)->Unit(benchmark::kMicrosecond);

// A synchronous save of a 4 KB entity, as the hero collection makes one: what the main thread
// waits for, not the disk. Each request differs from the last so that none is skipped; the
// writes still owed are flushed outside the timing.
void BM_SaveRequestOnMainThread(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    Engine::Application app;
    BenchDataFolder folder;
    SaveServices::SaveService saves(std::make_unique<SaveServices::EncryptedSaveHandler>(SaveServices::SaveFileKey), false);
    saves.CreateTypeData<RunEntity>("bench_entity");
    auto entity = saves.GetTypeData<RunEntity>();
    while (entity->Serialize().size() < 4 * 1024) entity->entries.push_back("hero_0123456789_level_12_stars_3");
    std::uint64_t turn = 0;
    for (auto _ : state) {
        entity->entries.front() = std::to_string(++turn);
        saves.SetTypeData(entity);
    }
    FlushSaveWrites();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SaveRequestOnMainThread)->Unit(benchmark::kMicrosecond);

void BM_PoolSpawnDespawnCycle(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    Engine::Application app;
    Engine::SceneManager::Register(0, "Bench", {});
    Engine::SceneManager::LoadScene(0);
    auto prefab = Engine::Prefabs::Register("BenchClone", [](Engine::Transform* parent) -> Engine::GameObject& {
        return Engine::GameObject::Create("BenchClone", parent);
    });
    PoolServices::PoolServiceSettings settings;
    PoolServices::PoolService pools(&settings, nullptr, true);
    auto& parent = Engine::GameObject::Create("Parent");
    pools.Despawn(pools.Spawn(prefab));
    for (auto _ : state) {
        Engine::GameObject* clone = pools.Spawn(prefab, {1, 2, 3}, Engine::Quaternion::Identity(), &parent.transform());
        pools.Despawn(clone);
    }
    state.SetItemsProcessed(state.iterations());
    Engine::Prefabs::Clear();
}
BENCHMARK(BM_PoolSpawnDespawnCycle);

} // namespace

QUELLOR_BENCHMARK_MAIN()
