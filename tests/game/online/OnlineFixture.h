#pragma once
// The online services of the base scene over a chosen player store: the sign-in and profile
// services, the leagues, and stand-ins for the league feature and the run's goal.
#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/Core.h"
#include "engine/core/ProviderSlot.h"
#include "game/online/AuthService.h"
#include "engine/cloud/CloudBackends.h"
#include "game/online/IExpeditionGoal.h"
#include "game/online/ILeagueFeature.h"
#include "game/online/LeaderboardSystem.h"
#include "game/online/PlayerDataService.h"
#include "tests/game/ServicesFixture.h"

namespace OnlineTests {

// Provides the league feature and the run's goal as a test sets them.
class RunStandIn : public Engine::Component, public Quellor::Game::ILeagueFeature, public Quellor::Game::IExpeditionGoal {
public:
    bool unlocked = true;
    int maxWinCount = 5;
    bool IsLeagueUnlocked() override { return unlocked; }
    int MaxWinCount() const override { return maxWinCount; }
    void Awake() override {
        Engine::ProviderSlot<Quellor::Game::ILeagueFeature>::Provide(*this, *this);
        Engine::ProviderSlot<Quellor::Game::IExpeditionGoal>::Provide(*this, *this);
    }
    void OnDestroy() override {
        Engine::ProviderSlot<Quellor::Game::ILeagueFeature>::Withdraw(*this);
        Engine::ProviderSlot<Quellor::Game::IExpeditionGoal>::Withdraw(*this);
    }
};

class OnlineFixture : public GameTests::ServicesFixture {
protected:
    // The store for this application; null keeps the embedded SQLite store of the data folder.
    void StartOnline(std::shared_ptr<Engine::IDocumentStore> store = nullptr) {
        if (store) {
            Engine::CloudBackends::SetStore(std::move(store));
            Engine::CloudBackends::SetSignIn(nullptr); // a sign-in over the new store
        }
        Engine::GameObject& go = Engine::GameObject::Create("Online");
        run = &go.AddComponent<RunStandIn>();
        go.AddComponent<Quellor::Game::AuthService>();
        profiles = &go.AddComponent<Quellor::Game::PlayerDataService>();
        leagues = &go.AddComponent<Quellor::Game::LeaderboardSystem>();
        leagues->leaderboardData.leagueConfigs = {League("Meadow", 0, 100), League("Forest", 100, 300)};
        StepFrames(1);
    }

    static Quellor::Game::LeaderboardLeagueConfig League(const char* name, int minCup, int maxCup) {
        Quellor::Game::LeaderboardLeagueConfig league;
        league.leagueName = name;
        league.minCup = minCup;
        league.maxCup = maxCup;
        return league;
    }

    // Store requests finish on the wall clock, frames on the virtual one: give them real time.
    bool WaitFor(const std::function<bool()>& condition, int maxFrames = 5000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            StepFrames(1);
        }
        return condition();
    }

    static Quellor::Game::IAuthProvider& Auth() { return Quellor::Game::AuthService::Auth(); }

    // Signs in and waits for the profile.
    void SignInWithProfile() {
        Auth().LoginAsGuest().Forget();
        const bool loaded = WaitFor([&] { return profiles->PlayerData() != nullptr; }, 600);
        std::string lines;
        for (const auto& line : logs->Lines()) lines += line.message + "\n";
        ASSERT_TRUE(loaded) << lines;
    }

    // Runs the board query to its end.
    std::optional<std::vector<Quellor::Game::PlayerData>> Board() {
        auto task = leagues->GetLeaguePlayers();
        EXPECT_TRUE(WaitFor([&] { return task.IsCompleted(); }, 600));
        return task.Result();
    }

    RunStandIn* run = nullptr;
    Quellor::Game::PlayerDataService* profiles = nullptr;
    Quellor::Game::LeaderboardSystem* leagues = nullptr;
};

} // namespace OnlineTests
