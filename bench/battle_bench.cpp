// Fights headless between two equal teams: one frame of a running N-against-N fight of plain
// fighters (its physics step with every combat controller, agent steering and contacts), one
// physics step of a fight already under way, a whole 8-against-8 fight from the lead-in to the fall
// of one side, and the fight scene's demo fights (8 and 16 a side) made of the game's own character
// templates: whole, and one frame of the game's work with every bar and HUD element shown, also
// with the battle scene's screens over it.
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include <ctime>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Time.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCombatController.h"
#include "game/battle/CombatManager.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/content/CharacterData.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/ExpeditionRoundIndicators.h"
#include "game/expedition/GameUIController.h"
#include "game/expedition/TutorialDialog.h"
#include "game/menu/GameTutorialHand.h"
#include "game/scenes/BattleScreens.h"
#include "game/scenes/FightScene.h"
#include "game/scenes/GameScenes.h"

namespace {

using namespace Quellor::Game;

// The model's hit event is not part of these fights: the hit lands as the swing starts.
class SwingHitController : public CharacterCombatController {
public:
    Engine::Task<void> AttackAsync(Engine::CancellationToken token) override {
        isAttacking = true;
        OnAttackTriggered();
        co_await CharacterCombatController::AttackAsync(token);
    }
};

std::unique_ptr<CharacterData> Fighter() {
    auto data = std::make_unique<CharacterData>();
    data->id = "bench_fighter";
    data->characterPrefab = "BenchFighter";
    data->statsPerLevel.push_back(CharacterStats({{"max_health", 400}, {"max_mana", 100}, {"physical_damage", 12},
                                                  {"magical_damage", 0}, {"armor", 10}, {"magic_armor", 10},
                                                  {"attack_speed", 1.2f}, {"range", 1}, {"move_speed", 3},
                                                  {"health_regen", 1}, {"mana_regen", 5},
                                                  {"critical_damage_chance", 20}, {"critical_power", 50}}));
    return data;
}

struct Battle {
    CombatManager* combat = nullptr;

    // Two teams of `perSide` facing each other, the fight started and past its lead-in.
    void Build(int perSide, const CharacterData& data) {
        Engine::Prefabs::Register("BenchFighter", [](Engine::Transform* parent) -> Engine::GameObject& {
            Engine::GameObject& object = Engine::GameObject::Create("BenchFighter", parent);
            object.AddComponent<Engine::Rigidbody>().isKinematic = true;
            object.AddComponent<Engine::CapsuleCollider>().radius = 0.4f;
            object.AddComponent<Engine::NavMeshAgent>();
            object.AddComponent<SwingHitController>();
            object.AddComponent<CharacterBase>();
            return object;
        });
        Engine::NavMesh::SetBounds(-12, 12, -12, 12);
        Engine::SceneManager::Register(0, "Bench", [&](Engine::Scene&) {
            combat = &Engine::GameObject::Create("Combat").AddComponent<CombatManager>();
            Engine::GameObject::Create("Expedition").AddComponent<ExpeditionManager>();
            Engine::GameObject::Create("Roster").AddComponent<GameCharacterManager>();
            Engine::GameObject::Create("Enemies").AddComponent<EnemyManager>();
        });
        Engine::SceneManager::LoadScene(0);
        Engine::Application::Current()->Step();
        for (int i = 0; i < perSide; ++i) {
            GameCharacterData record;
            record.characterId = data.id;
            record.starCount = 1;
            const float row = static_cast<float>(i / 4) * 1.5f;
            record.coordinate = {-(i % 4) - 1, 0, i / 4};
            CharacterBase* hero = GameCharacterManager::Instance()->CreateCharacterWithGameCharacterData(&data, record, true, false);
            hero->transform().SetPosition({-2.0f - static_cast<float>(i % 4), 0, row});
            record.coordinate = {(i % 4) + 1, 0, i / 4};
            CharacterBase* foe = EnemyManager::Instance()->PlaceCharacter(&data, record);
            foe->transform().SetPosition({2.0f + static_cast<float>(i % 4), 0, row});
        }
        combat->StartCombat();
        while (!combat->isCombat) Engine::Application::Current()->Step();
    }
};

void BM_PlainFightFrame(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    const auto data = Fighter();
    Engine::Application app;
    Engine::Random::InitState(7);
    Battle battle;
    battle.Build(static_cast<int>(state.range(0)), *data);
    for (auto _ : state) {
        // A long-lived fight: nobody falls, so every frame does the full work.
        for (CharacterBase* c : GameCharacterManager::Instance()->LiveCharacters()) c->CurrentHealth = 400;
        for (CharacterBase* c : EnemyManager::Instance()->LiveCharacters()) c->CurrentHealth = 400;
        app.Step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_PlainFightFrame)->Arg(8)->Arg(16);

// One physics step of an N-against-N fight, mid-fight: the frame is one fixed step long, so each
// timed Step runs exactly one physics step (with that frame's update and task stages).
void BM_FightPhysicsStep(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    const auto data = Fighter();
    Engine::ApplicationOptions options;
    options.headlessFrameSeconds = 0.02;
    Engine::Application app(options);
    Engine::Random::InitState(7);
    Battle battle;
    battle.Build(static_cast<int>(state.range(0)), *data);
    auto topUp = [] {
        for (CharacterBase* c : GameCharacterManager::Instance()->LiveCharacters()) c->CurrentHealth = 400;
        for (CharacterBase* c : EnemyManager::Instance()->LiveCharacters()) c->CurrentHealth = 400;
    };
    // Mid-fight: the fronts have met and every character is attacking or chasing.
    const float start = Engine::Time::time();
    while (Engine::Time::time() - start < 3.0f) {
        topUp();
        app.Step();
    }
    for (auto _ : state) {
        topUp();
        app.Step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_FightPhysicsStep)->Arg(8)->Arg(16);

void BM_WholeFight(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    const auto data = Fighter();
    double simulated = 0;
    for (auto _ : state) {
        Engine::Application app;
        Engine::Random::InitState(7);
        Battle battle;
        battle.Build(static_cast<int>(state.range(0)), *data);
        const float start = Engine::Time::time();
        while (battle.combat->combatResults.empty() && Engine::Time::time() - start < 600.0f) app.Step();
        simulated += Engine::Time::time() - start;
    }
    // Simulated fight seconds per second of CPU time.
    state.counters["sim_seconds_per_cpu_second"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeFight)->Arg(8)->Unit(benchmark::kMillisecond);

// CPU time of this process, for the part of an iteration that is the fight itself.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The demo fight asset for `perSide` characters a side (8 or 16).
std::string FightAssetFor(std::int64_t perSide) {
    return perSide == 16 ? "fights/DemoFight16.json" : FightScene::FightAsset;
}

// The base scene's services with the fight scene playing `asset`, opened as `--scene fight` opens
// it (the scene service loads it instead of the first campaign level).
void LoadFightScene(const std::string& asset) {
    GameScenes::RegisterAll();
    Engine::SceneManager::Register(FightScene::BuildIndex, FightScene::SceneName,
                                   [asset](Engine::Scene&) { FightScene::BuildFromAsset(asset); });
    Engine::LaunchOptions::startScene = FightScene::SceneName;
    Engine::SceneManager::LoadScene(GameScenes::BaseSceneIndex);
}

// The fight scene's demo fight (8 or 16 a side of the game's characters, with their animators,
// projectiles, bars and damage numbers) on the base scene's services, from its load to its result.
void BM_DemoFightScene(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    double simulated = 0;
    double fightSimulated = 0;
    double fightCpu = 0;
    for (auto _ : state) {
        Engine::Application app;
        Engine::Random::InitState(7);
        LoadFightScene(FightAssetFor(state.range(0)));
        const float start = Engine::Time::time();
        FightScene* scene = nullptr;
        float fightStart = -1.0f;
        double cpuAtFightStart = 0;
        while (Engine::Time::time() - start < 600.0f) {
            app.Step();
            if (scene == nullptr) scene = Engine::FindObjectOfType<FightScene>();
            if (fightStart < 0.0f && scene != nullptr && scene->combat && scene->combat->isCombat) {
                fightStart = Engine::Time::time();
                cpuAtFightStart = CpuSeconds();
            }
            if (scene != nullptr && scene->IsOver()) break;
        }
        simulated += Engine::Time::time() - start;
        if (fightStart >= 0.0f) {
            fightSimulated += Engine::Time::time() - fightStart;
            fightCpu += CpuSeconds() - cpuAtFightStart;
        }
        Engine::NavMesh::ClearBounds();
    }
    // Loading the scenes included, and the fight alone (from its start to its result).
    state.counters["sim_seconds_per_cpu_second"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["fight_sim_seconds_per_cpu_second"] = fightCpu > 0 ? fightSimulated / fightCpu : 0.0;
    state.counters["fight_seconds"] = fightSimulated / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DemoFightScene)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

// Steps the demo fight of `perSide` a side, loaded as BM_DemoFightScene loads it, until its fight starts.
void StartFightScene(Engine::Application& app, std::int64_t perSide) {
    Engine::Random::InitState(7);
    LoadFightScene(FightAssetFor(perSide));
    CombatManager* combat = nullptr;
    for (int i = 0; i < 600 && (combat == nullptr || !combat->isCombat); ++i) {
        app.Step();
        if (combat == nullptr) combat = CombatManager::Instance();
    }
}

// Measures one frame of the running fight, as the game would show it: the frame's update, the UI's
// layout and the draw list of the world and the UI (not its rasterising). Everybody is kept at full
// health, so every character, bar and HUD element stays on screen; the measuring starts past the
// lead-in, when the fronts have met and the abilities have started.
void MeasureFightFrames(benchmark::State& state, Engine::Application& app) {
    auto topUp = [] {
        for (CharacterBase* c : GameCharacterManager::Instance()->LiveCharacters()) c->CurrentHealth = c->StatValue("max_health");
        for (CharacterBase* c : EnemyManager::Instance()->LiveCharacters()) c->CurrentHealth = c->StatValue("max_health");
    };
    Engine::RenderFrame frame;
    for (int i = 0; i < 180; ++i) {
        topUp();
        app.Step();
        Engine::RenderFrame::Collect(frame);
    }
    for (auto _ : state) {
        topUp();
        app.Step();
        Engine::RenderFrame::Collect(frame);
        benchmark::DoNotOptimize(frame.commands.data());
    }
    state.counters["commands"] = static_cast<double>(frame.commands.size());
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}

// One frame of a running demo fight of N a side.
void BM_FightFrame(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    Engine::Application app;
    StartFightScene(app, state.range(0));
    MeasureFightFrames(state, app);
}
BENCHMARK(BM_FightFrame)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);

// As BM_FightFrame, with the battle scene's screens over the fight, every one a fight shows on:
// the fight's HUD with the opponent and the round, the player's stats, the round strip, and the
// tutorial dialog open on a typed page with two answers and the tutorial hand tapping.
void BM_FightFrameWithScreens(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    Engine::Application app;
    StartFightScene(app, state.range(0));
    FightScene* scene = Engine::FindObjectOfType<FightScene>();
    Engine::Canvas* canvas = scene != nullptr && scene->statusText ? scene->statusText->canvas() : nullptr;
    if (canvas == nullptr) {
        state.SkipWithError("the fight scene has no canvas");
        return;
    }
    BattleScreens::Build(canvas->transform());
    app.Step();
    GameUIController* screens = GameUIController::Instance();
    screens->ToggleCombatUI(true);
    if (auto* strip = Engine::FindObjectOfType<ExpeditionRoundIndicators>()) strip->OnRoundStart(0, RoundData{});
    screens->TutorialDialog()->Setup({{"Drag a potion onto the board to help your heroes.", {"Show me", "Later"}}}, {});
    screens->GameTutorialHand()->TapAnimation({270, 300, 0});
    MeasureFightFrames(state, app);
}
BENCHMARK(BM_FightFrameWithScreens)->Arg(16)->Unit(benchmark::kMicrosecond);

} // namespace

QUELLOR_BENCHMARK_MAIN()
