#pragma once
// What a fight needs of the run that hosts it: the round announcements board characters and
// abilities listen to, the current round, and the two results a fight hands back (a lost life,
// the fight's end). The run provides it through Engine::ProviderSlot<IRoundFlow>.
#include "engine/events/Event.h"
#include "engine/core/ProviderSlot.h"
#include "game/content/RoundData.h"

namespace Quellor::Game {

class CampaignLevelData;

class IRoundFlow {
public:
    using RoundEvent = Engine::Event<int, const RoundData&>;

    virtual ~IRoundFlow() = default;
    virtual RoundEvent& RoundStarted() = 0;
    virtual RoundEvent& CombatSwitched() = 0;
    virtual RoundEvent& RoundEnded() = 0;
    virtual int CurrentRound() const = 0;
    virtual const RoundData& GetRoundData() const = 0;
    // Takes one life and announces the new count.
    virtual void LoseHealth() = 0;
    // Called by the fight's end: the round index moves on to the coming round.
    virtual void OnExpeditionEnd() = 0;
    // The level being played: by default the level service's active level when it is a campaign
    // level, else null. A run that holds its level otherwise overrides it.
    virtual const CampaignLevelData* GetCurrentLevelData() const;

    // The run of the scene, or null.
    static IRoundFlow* Current() { return Engine::ProviderSlot<IRoundFlow>::Get(); }
};

} // namespace Quellor::Game
