#include "game/online/PlayerDataService.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "game/online/AuthService.h"
#include "game/online/DatabaseService.h"
#include "game/online/PlayerNameLimit.h"

namespace Quellor::Game {

void PlayerDataService::Awake() {
    SingletonComponent::Awake();
    // A Subscription member: a destroyed service is never called by a later sign-in.
    authSubscription = AuthService::Auth().OnAuthStateChanged().Subscribe([this] { OnAuthStateChanged(); });
    RegisterInvokable("RetryLoad", [this] { RetryLoad(); });
    InvokeRepeating("RetryLoad", RetrySeconds, RetrySeconds);
}

void PlayerDataService::OnAuthStateChanged() {
    if (playerData || loading) return;
    StartLoad();
}

void PlayerDataService::RetryLoad() {
    if (!AuthService::Auth().IsAuthenticated()) return;
    if (playerData && unsaved) Save(AuthService::Auth().GetUserId().value_or(""));
    if (playerData || loading) return;
    StartLoad();
}

void PlayerDataService::StartLoad() { GetOrCreatePlayerData().Forget(*this); }

Engine::Task<> PlayerDataService::GetOrCreatePlayerData() {
    if (playerData || loading) co_return;
    loading = true;
    IAuthProvider& auth = AuthService::Auth();
    if (auth.IsAuthenticated()) {
        const std::optional<std::string> userId = auth.GetUserId();
        const PlayerDataRead read = co_await DatabaseService::Database().GetPlayerData(userId.value_or(""));
        if (read.outcome == PlayerDataRead::Outcome::Failed) {
            // Never replace a stored profile with a default one; the retry reads it again.
            loading = false;
            co_return;
        }
        if (read.outcome == PlayerDataRead::Outcome::Found) {
            playerData = read.playerData;
            loading = false;
            OnPlayerDataFetched.Raise(*playerData);
            co_return;
        }
    }
    loading = false;
    if (!auth.IsAuthenticated()) co_return;
    const std::string userId = auth.GetUserId().value_or("");
    playerData = DefaultPlayerData(userId);
    Save(userId);
    OnPlayerDataFetched.Raise(*playerData);
}

Game::PlayerData PlayerDataService::DefaultPlayerData(const std::string& userId) {
    // Ids are longer than four characters; a shorter one is used whole rather than read past.
    const std::string tail = userId.size() > 4 ? userId.substr(userId.size() - 4) : userId;
    Game::PlayerData data;
    data.PlayerId = userId;
    data.PlayerName = "Player_" + tail;
    data.PlayerCup = 0;
    return data;
}

void PlayerDataService::UpdateIcon(const std::optional<std::string>& iconId) {
    if (!playerData) {
        Engine::Log::Warning("PlayerDataService.UpdateIcon: no player profile yet; the icon is not changed");
        return;
    }
    playerData->PlayerIcon = iconId;
    Save(playerData->PlayerId.value_or(""));
    OnPlayerDataUpdated.Raise(*playerData);
}

void PlayerDataService::UpdateUsername(const std::string& newUsername) {
    if (!playerData) {
        Engine::Log::Warning("PlayerDataService.UpdateUsername: no player profile yet; the name is not changed");
        return;
    }
    // Cut here as well as on write, so the running game shows what the cloud holds.
    playerData->PlayerName = CapPlayerName(newUsername);
    Save(playerData->PlayerId.value_or(""));
    OnPlayerDataUpdated.Raise(*playerData);
}

bool PlayerDataService::CanUpdateUsername(const std::string&) const { return false; }

void PlayerDataService::UpdatePlayerCups(int modifyAmount) {
    if (!playerData) {
        Engine::Log::Warning("PlayerDataService.UpdatePlayerCups: no player profile yet; the cups are not changed");
        return;
    }
    // Summed in 64 bits: a large loss or gain must clamp, not wrap.
    const std::int64_t sum = static_cast<std::int64_t>(playerData->PlayerCup.value_or(0)) + modifyAmount;
    playerData->PlayerCup = static_cast<int>(std::clamp<std::int64_t>(sum, 0, MaxPlayerCup));
    Save(AuthService::Auth().GetUserId().value_or(""));
    OnPlayerDataUpdated.Raise(*playerData);
}

void PlayerDataService::Save(const std::string& key) {
    if (!AuthService::Auth().IsAuthenticated()) return;
    Write(key).Forget(*this);
}

Engine::Task<> PlayerDataService::Write(std::string key) {
    unsaved = false;
    const bool written = co_await DatabaseService::Database().SavePlayerData(key, *playerData);
    // Every write sends the whole record, so a later success covers an earlier failure.
    if (!written) unsaved = true;
}

} // namespace Quellor::Game
