#pragma once
// The signed-in player's profile: read from the cloud after sign-in, or created and written for a
// new player; later icon, name and cup changes are made here first and then written. While
// signed in without a profile (a failed read, a user restored from an earlier run) it tries the
// load again every 60 seconds; only one load runs at a time, so each load announces once. A
// change whose write failed is written again at the next 60-second tick.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SingletonComponent.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/tasks/Task.h"
#include "game/online/PlayerData.h"
#include "game/online/PlayerIcons.h"

namespace Quellor::Game {

class PlayerDataService : public Engine::SingletonComponent<PlayerDataService> {
public:
    using PlayerDataFetchedEvent = Engine::Event<const Game::PlayerData&>;

    static constexpr float RetrySeconds = 60.0f;
    static constexpr int MaxPlayerCup = 1000000;

    // Set by the scene builder.
    const Game::PlayerIcons* PlayerIcons = nullptr;
    // Raised once the profile was read or created.
    PlayerDataFetchedEvent OnPlayerDataFetched;
    // Raised after each change through this service.
    PlayerDataFetchedEvent OnPlayerDataUpdated;

    // Null until the profile was read or created after sign-in.
    const Game::PlayerData* PlayerData() const { return playerData ? &*playerData : nullptr; }
    // Whether a profile load is under way.
    bool IsLoading() const { return loading; }

    // The sign-in handler: starts a load when there is no profile and none is under way.
    void OnAuthStateChanged();
    // Reads the signed-in player's document, or creates the default profile when there is none;
    // a failed read leaves no profile and writes nothing.
    Engine::Task<> GetOrCreatePlayerData();

    // The three updates need a profile; without one they log and do nothing.
    void UpdateIcon(const std::optional<std::string>& iconId);
    void UpdateUsername(const std::string& newUsername);
    bool CanUpdateUsername(const std::string& newUsername) const;
    // Adds to the cups (none counts 0), kept within 0..MaxPlayerCup.
    void UpdatePlayerCups(int modifyAmount);

    // The profile of a new player of that user id.
    static Game::PlayerData DefaultPlayerData(const std::string& userId);

    void Awake() override;

private:
    void StartLoad();
    void RetryLoad();
    void Save(const std::string& key);
    Engine::Task<> Write(std::string key);

    std::optional<Game::PlayerData> playerData;
    bool loading = false;
    // The last write failed: the cloud lacks a change the running game holds.
    bool unsaved = false;
    Engine::Subscription authSubscription;
};

} // namespace Quellor::Game
