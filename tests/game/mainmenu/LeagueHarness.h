#pragma once
// The menu's windows with the leagues over an in-memory player store seeded with 120 players, the
// signed-in player among them in the middle of the board, far below its first screen.
#include <cstdio>

#include "engine/core/Random.h"
#include "game/mainmenu/LeaderboardWindow.h"
#include "game/mainmenu/LeaguePlayerUIItem.h"
#include "game/mainmenu/LeaguePrefabs.h"
#include "game/online/LeaderboardSystem.h"
#include "game/online/PlayerDataDocument.h"
#include "tests/game/mainmenu/MenuWindowsHarness.h"

namespace MainMenuTests {

template <class Base>
class LeagueHarness : public MenuWindowsHarness<Base> {
protected:
    static constexpr int SeededPlayers = 120;
    // Seeded players have odd counts, so nobody ties with the player.
    static constexpr int OwnCups = 500;
    static constexpr const char* MarkupName = "<size=80><b>Boss</b>";

    void StartLeagues() {
        Quellor::Game::LeaguePrefabs::RegisterAll();
        this->StartMenu();
        Engine::GameObject& go = Engine::GameObject::Create("Leagues");
        leagues = &go.AddComponent<Quellor::Game::LeaderboardSystem>();
        Quellor::Game::LeaderboardLeagueConfig league;
        league.leagueName = "Meadow League";
        league.leagueIcon = "feature_leagues";
        league.maxCup = 1000;
        leagues->leaderboardData.leagueConfigs = {league};
        leagues->LeaguePlayerCount = 200;
        this->StepFrames(1);
        this->SignIn();
        Engine::RandomStream random(this->seed);
        for (int i = 0; i < SeededPlayers; ++i) {
            char id[32];
            std::snprintf(id, sizeof id, "seededplayer%04d", i);
            const std::string name = i == 0 ? MarkupName : "Seed Player " + std::to_string(i);
            const Quellor::Game::PlayerData data{std::string(id), name, 2 * random.Range(0, 500) + 1, std::nullopt};
            this->store->users[id] = Quellor::Game::PlayerDataDocument::ToFields(data);
            if (*data.PlayerCup > OwnCups) ++ownRank;
        }
        this->profiles->UpdatePlayerCups(OwnCups);
        this->StepFrames(3);
    }

    static std::vector<Quellor::Game::LeaguePlayerUIItem*> ShownRows() {
        return Engine::FindObjectsOfType<Quellor::Game::LeaguePlayerUIItem>();
    }

    Quellor::Game::LeaderboardSystem* leagues = nullptr;
    int ownRank = 1;
};

} // namespace MainMenuTests
