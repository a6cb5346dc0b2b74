/*
 * Looks up the current league at start and instantiates the arena it names. A missing leaderboard
 * system, league or template leads to a warning and a bare board, not a failure.
 */
#include "game/expedition/ArenaManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/online/LeaderboardSystem.h"

namespace Quellor::Game {

void ArenaManager::Start() {
    const LeaderboardSystem* leagues = LeaderboardSystem::Instance();
    const LeaderboardLeagueConfig* league = leagues != nullptr ? leagues->GetCurrentLeague() : nullptr;
    if (league == nullptr) {
        Engine::Log::Warning("ArenaManager: no league to take the arena from; the board stands bare");
        return;
    }
    Init(league->arenaData);
}

void ArenaManager::Init(const ArenaData& arenaData) {
    if (!arenaData.ArenaPrefab) {
        Engine::Log::Warning("Arena " + arenaData.ArenaId + " has no template");
        return;
    }
    // An arena placed earlier is not removed, so each call adds another copy.
    arenaData.ArenaPrefab->Instantiate({0, 0, 0}, Engine::Quaternion::Identity(), &transform());
}

} // namespace Quellor::Game
