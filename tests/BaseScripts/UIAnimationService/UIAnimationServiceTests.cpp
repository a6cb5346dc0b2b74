// Fly-to-target bursts: spawn spacing, arrivals and their reports, the shrink after arrival, and
// bursts that cannot finish as described.
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/UIAnimationService/UIAnimationService.h"
#include "BaseScripts/Runtime/UIAnimationService/UIParticle.h"
#include "engine/json/AssetReader.h"
#include "engine/json/Json.h"
#include "engine/ui/Canvas.h"
#include "tests/BaseScripts/Support/BaseServicesFixture.h"

namespace {

using namespace Tovane::BaseServices;
using UIAnimator::DestinationActionData;
using UIAnimator::DestinationActionProperties;

// The service is driven step by step here; the locator's own copy has no bursts.
class UIAnimationServiceTest : public TestSupport::BaseServicesFixture {
protected:
    void SetUp() override {
        BaseServicesFixture::SetUp();
        StartServices();
        particleTemplate = Engine::Prefabs::Register("TestUIParticle", [](Engine::Transform* parent) -> Engine::GameObject& {
            auto& go = Engine::GameObject::Create<Engine::RectTransform>("Particle", parent);
            Engine::RectTransform::Of(go)->SetSizeDelta({20, 20});
            auto& particle = go.AddComponent<UIAnimator::UIParticle>();
            particle.image = &go.AddComponent<Engine::Image>();
            return go;
        });
        auto& canvasObject = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        canvasObject.AddComponent<Engine::Canvas>();
        parent = Engine::RectTransform::Of(canvasObject);
        settings.defaultUIAnimParticle = particleTemplate;
        settings.defaultDestinationActionData = Style();
        service = std::make_unique<UIAnimator::UIAnimationService>(&settings);
        service->SetPoolService(TovaneServices::PoolService());
    }

    // Homes in without drift; full homing speed moves 12 pixels a step.
    static DestinationActionData Style(float spawnDelayFactor = 0, bool bounceBack = false) {
        DestinationActionData data;
        data.speed = 1;
        data.scale = {1, 1, 1};
        data.spawnDelayFactor = spawnDelayFactor;
        data.bounceBack = bounceBack;
        return data;
    }

    DestinationActionProperties Burst(int count, std::optional<DestinationActionData> data, Engine::Vector3 end = {300, 200, 0}) {
        DestinationActionProperties p;
        p.startPos = {100, 200, 0};
        p.endPos = end;
        p.parent = parent;
        p.particleCount = count;
        p.destinationActionData = data;
        p.prefab = particleTemplate;
        p.onSpawn = [this] { ++spawns; };
        p.onReceivedItem = [this] { ++arrivals; };
        p.onCompleted = [this] {
            ++completions;
            EXPECT_EQ(arrivals, expectedCount) << "completion comes with the last arrival";
        };
        expectedCount = count;
        return p;
    }

    // Physics steps until the service has no burst left; how many it took.
    int RunToEnd(int limit = 2000) {
        int steps = 0;
        while (!service->DestinationActions().empty() && steps < limit) {
            service->FixedTick();
            ++steps;
        }
        return steps;
    }

    Engine::PrefabRef particleTemplate;
    Engine::RectTransform* parent = nullptr;
    UIAnimator::UIAnimationServiceSettings settings;
    std::unique_ptr<UIAnimator::UIAnimationService> service;
    int spawns = 0, arrivals = 0, completions = 0, expectedCount = 0;
};

TEST_F(UIAnimationServiceTest, AnEmptyBurstIsDroppedWithoutAnyCall) {
    service->AddNewDestinationAction(Burst(0, Style()));
    EXPECT_EQ(service->DestinationActions().size(), 1u) << "kept until the next physics step";
    service->FixedTick();
    EXPECT_TRUE(service->DestinationActions().empty());
    EXPECT_EQ(spawns + arrivals + completions, 0);
}

TEST_F(UIAnimationServiceTest, SpawnsAreSpacedByTheSpawnDelayFactor) {
    struct Case {
        float spawnDelayFactor;
        int stepsPerSpawn;
    };
    for (const Case& c : {Case{0, 1}, Case{5, 3}, Case{1, 1}, Case{4, 2}}) {
        arrivals = 0;
        service->AddNewDestinationAction(Burst(4, Style(c.spawnDelayFactor)));
        auto& burst = *service->DestinationActions().back();
        for (int step = 1; step <= 4 * c.stepsPerSpawn; ++step) {
            service->FixedTick();
            EXPECT_EQ(burst.numberOfSpawnedParticles, step / c.stepsPerSpawn) << "factor " << c.spawnDelayFactor << ", step " << step;
        }
        RunToEnd();
    }
}

TEST_F(UIAnimationServiceTest, EveryParticleIsReportedOnceAndTheBurstEndsAfterTheLast) {
    service->AddNewDestinationAction(Burst(5, Style(3)));
    const int steps = RunToEnd();
    EXPECT_LT(steps, 2000);
    EXPECT_EQ(spawns, 5);
    EXPECT_EQ(arrivals, 5);
    EXPECT_EQ(completions, 1);
}

TEST_F(UIAnimationServiceTest, ANewParticleStartsAtZeroScaleAtTheStartAndGrowsByAFifth) {
    auto burst = Burst(1, Style());
    Engine::Vector3 scaleAtSpawn{-1, -1, -1};
    Engine::Vector3 positionAtSpawn;
    burst.onSpawn = [&] {
        auto& particle = *service->DestinationActions().front()->spawnedObjects.back().particle;
        scaleAtSpawn = particle.transform().localScale();
        positionAtSpawn = particle.transform().position();
    };
    service->AddNewDestinationAction(burst);
    service->FixedTick();
    EXPECT_EQ(scaleAtSpawn, Engine::Vector3::Zero());
    EXPECT_EQ(positionAtSpawn, Engine::Vector3(100, 200, 0));
    auto& particle = *service->DestinationActions().front()->spawnedObjects.back().particle;
    EXPECT_EQ(particle.transform().localScale(), Engine::Vector3(0.2f, 0.2f, 0.2f));
    EXPECT_EQ(particle.transform().parent(), parent);
    RunToEnd();
}

TEST_F(UIAnimationServiceTest, ArrivedParticlesShrinkAwayInAFixedNumberOfSteps) {
    struct Case {
        bool bounceBack;
        int stepsAfterArrival;
    };
    for (const Case& c : {Case{false, 17}, Case{true, 55}}) {
        // A long flight, so the particle has grown to its full size when it arrives.
        auto burst = Burst(1, Style(0, c.bounceBack), {1300, 200, 0});
        int arrivedAt = -1;
        int step = 0;
        burst.onReceivedItem = [&] { arrivedAt = step; };
        burst.onCompleted = {};
        service->AddNewDestinationAction(burst);
        UIAnimator::UIParticle* particle = nullptr;
        // The burst is dropped in the step its one particle dies.
        while (!service->DestinationActions().empty() && step < 2000) {
            ++step;
            service->FixedTick();
            if (step == 1) particle = service->DestinationActions().front()->spawnedObjects.front().particle.Get();
            if (arrivedAt == step) {
                EXPECT_NEAR(particle->transform().localScale().x, 1.0f, 1e-6f) << "full size at arrival";
            }
        }
        ASSERT_GT(arrivedAt, 80);
        EXPECT_EQ(step - arrivedAt, c.stepsAfterArrival) << (c.bounceBack ? "bouncing" : "settling");
    }
}

TEST_F(UIAnimationServiceTest, ABurstWithoutTemplateOrStyleUsesTheSettings) {
    auto burst = Burst(2, std::nullopt);
    burst.prefab = nullptr;
    service->AddNewDestinationAction(burst);
    RunToEnd();
    EXPECT_EQ(spawns, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(UIAnimationServiceTest, BurstsThatCannotFinishStillReportAndEnd) {
    struct Case {
        const char* what;
        std::function<void(DestinationActionProperties&)> spoil;
    };
    const Case cases[] = {
        {"a style of speed 0", [](DestinationActionProperties& p) { p.destinationActionData->speed = 0; }},
        {"a particle with no height", [](DestinationActionProperties& p) {
             p.prefab = Engine::Prefabs::Register("FlatParticle", [](Engine::Transform* at) -> Engine::GameObject& {
                 auto& go = Engine::GameObject::Create<Engine::RectTransform>("Flat", at);
                 Engine::RectTransform::Of(go)->SetSizeDelta({20, 0});
                 go.AddComponent<UIAnimator::UIParticle>().image = &go.AddComponent<Engine::Image>();
                 return go;
             });
         }},
        {"a template without a particle", [](DestinationActionProperties& p) {
             p.prefab = Engine::Prefabs::Register("NotAParticle", [](Engine::Transform* at) -> Engine::GameObject& {
                 return Engine::GameObject::Create<Engine::RectTransform>("Plain", at);
             });
         }},
    };
    for (const auto& c : cases) {
        arrivals = completions = 0;
        auto burst = Burst(4, Style(2));
        c.spoil(burst);
        service->AddNewDestinationAction(burst);
        EXPECT_LT(RunToEnd(), 50) << c.what;
        EXPECT_EQ(arrivals, 4) << c.what;
        EXPECT_EQ(completions, 1) << c.what;
    }
    EXPECT_TRUE(logs->Contains("UIAnimationService"));
}

TEST_F(UIAnimationServiceTest, ParticlesDestroyedFromOutsideEndTheirBurstButNotTheOthers) {
    auto& doomedObject = Engine::GameObject::Create<Engine::RectTransform>("Doomed", &parent->transform());
    auto doomed = Burst(3, Style());
    doomed.parent = Engine::RectTransform::Of(doomedObject);
    int otherArrivals = 0;
    auto other = Burst(3, Style());
    other.onReceivedItem = [&] { ++otherArrivals; };
    other.onCompleted = {};
    service->AddNewDestinationAction(doomed);
    service->AddNewDestinationAction(other);
    service->FixedTick();
    service->FixedTick();
    Engine::DestroyImmediate(&doomedObject); // its scene unloads, say
    RunToEnd();
    EXPECT_EQ(arrivals, 3) << "the lost particles and the one never spawned are still reported";
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(otherArrivals, 3);
}

TEST(DestinationActionDataTest, StylesThatCouldNeverFinishAreRefusedAtLoad) {
    struct Case {
        const char* json;
        const char* field;
    };
    const Case cases[] = {
        {R"({"speedRandX": {"x": 0, "y": 1}})", "speed"},
        {R"({"speed": -2})", "speed"},
        {R"({"speed": 5, "speedRandX": {"x": 3, "y": 1}})", "speedRandX"},
        {R"({"speed": 5, "speedRandY": {"x": 3, "y": -1}})", "speedRandY"},
        {R"({"speed": 5, "spawnDelayFactor": -1})", "spawnDelayFactor"},
    };
    for (const auto& c : cases) {
        const auto json = Engine::ParseJson(c.json);
        ASSERT_TRUE(json.has_value());
        DestinationActionData data;
        try {
            Engine::AssetReader reader(*json, "Currency.json");
            UIAnimator::ReadDestinationActionData(reader, data);
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const Engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

} // namespace
