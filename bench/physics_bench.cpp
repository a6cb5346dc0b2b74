// The cost of the physics step, of queries and of agent steering with a board's worth of objects.
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include "engine/core/Core.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace Engine;

// Characters (kinematic capsules) and projectiles (trigger spheres) scattered over a 20 x 20 board.
void BuildBoard(int colliders) {
    // The same generator later supplies the movements in BM_PhysicsStep, so the layout depends on
    // how many numbers were drawn before.
    auto& rng = Random::Gameplay();
    for (int i = 0; i < colliders; ++i) {
        auto& go = GameObject::Create("thing");
        go.transform().SetPosition({rng.Range(-10.0f, 10.0f), 0.0f, rng.Range(-10.0f, 10.0f)});
        // Every third object is a character: 300 objects give 100 capsules and 200 trigger
        // spheres, and 100 give 34 and 66.
        if (i % 3 == 0) {
            go.AddComponent<Rigidbody>().isKinematic = true;
            go.AddComponent<CapsuleCollider>().radius = 0.4f;
        } else {
            auto& s = go.AddComponent<SphereCollider>();
            s.radius = 0.2f;
            s.isTrigger = true;
        }
    }
}

// Calls the physics step directly instead of app.Step(), which leaves the rest of the frame out.
// The random moves are timed too.
void BM_PhysicsStep(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Application app;
    SceneManager::Register(0, "Bench", [&](Scene&) { BuildBoard(static_cast<int>(state.range(0))); });
    SceneManager::LoadScene(0);
    auto& physics = PhysicsSystem::Instance();
    // A copy of the list, taken once after the scene is loaded. The pointers stay usable because
    // the loop destroys no object.
    auto colliders = physics.Colliders();
    auto& rng = Random::Gameplay();
    for (auto _ : state) {
        // Up to 0.05 units per axis, so each step meets changed positions instead of a board at
        // rest.
        for (Collider* c : colliders) c->transform().Translate({rng.Range(-0.05f, 0.05f), 0.0f, rng.Range(-0.05f, 0.05f)});
        physics.OnFixedStep();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PhysicsStep)->Arg(100)->Arg(300)->Arg(600);

void BM_Raycast(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Application app;
    SceneManager::Register(0, "Bench", [&](Scene&) { BuildBoard(static_cast<int>(state.range(0))); });
    SceneManager::LoadScene(0);
    RaycastHit hit;
    float x = -10.0f;
    for (auto _ : state) {
        // The ray starts at z = -12, outside the board's edge at -10, and its length of 30 carries
        // it to z = 18, past the far edge.
        benchmark::DoNotOptimize(Physics::Raycast({x, 0.0f, -12.0f}, {0.0f, 0.0f, 1.0f}, hit, 30.0f));
        // Sweeps the origin across the board: after 54 steps x is about 9.98, the next cast uses
        // about 10.35, and then x returns to -10. One sweep is 56 casts.
        x = x >= 10.0f ? -10.0f : x + 0.37f;
    }
}
BENCHMARK(BM_Raycast)->Arg(300);

void BM_OverlapSphere(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Application app;
    SceneManager::Register(0, "Bench", [&](Scene&) { BuildBoard(static_cast<int>(state.range(0))); });
    SceneManager::LoadScene(0);
    // A radius of 3 covers about 7% of the 20 x 20 board, so roughly 21 of 300 object centres lie
    // inside.
    for (auto _ : state) benchmark::DoNotOptimize(Physics::OverlapSphere({0.0f, 0.0f, 0.0f}, 3.0f));
}
BENCHMARK(BM_OverlapSphere)->Arg(300);

void BM_NavStep(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Application app;
    // The bounds are global and match the square in which the agents are placed.
    NavMesh::SetBounds(-10, 10, -10, 10);
    std::vector<NavMeshAgent*> agents;
    SceneManager::Register(0, "Bench", [&](Scene&) {
        auto& rng = Random::Gameplay();
        for (int i = 0; i < state.range(0); ++i) {
            auto& go = GameObject::Create("agent");
            go.transform().SetPosition({rng.Range(-10.0f, 10.0f), 0.0f, rng.Range(-10.0f, 10.0f)});
            agents.push_back(&go.AddComponent<NavMeshAgent>());
        }
    });
    // Fills agents through the captured reference, so it must come before the destinations are
    // set.
    SceneManager::LoadScene(0);
    // Everyone converges on the middle, the crowded case for separation.
    for (auto* a : agents) a->SetDestination({0.0f, 0.0f, 0.0f});
    auto& nav = NavSystem::Instance();
    for (auto _ : state) nav.OnFixedStep();
    // Resets the global bounds so that the next run does not inherit them.
    NavMesh::ClearBounds();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NavStep)->Arg(20)->Arg(60);

} // namespace

QUELLOR_BENCHMARK_MAIN()
