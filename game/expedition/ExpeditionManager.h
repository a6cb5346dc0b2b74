#pragma once
// The run's flow through its rounds: the current round, the player's lives, and the round-start
// announcement that every board character sets itself up on.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/expedition/RoundData.h"

namespace Quellor::Game {

class CampaignLevelData;

class ExpeditionManager : public Engine::Component {
public:
    // The level being played; a scene without one plays a default round.
    const CampaignLevelData* levelData = nullptr;
    int round = 0;
    Engine::Event<int, const RoundData&> onRoundStart;
    Engine::Event<int> onPlayerHealthChanged;

    static ExpeditionManager* Instance();

    int PlayerHealth() const { return playerHealth; }
    void SetPlayerHealth(int value) { playerHealth = value; }
    // Takes one life and announces the new count.
    void LoseHealth();
    // The data of the current round; a round past the level's list (or no level) reads as a
    // default bot round, so the fight still has a type.
    const RoundData& GetRoundData() const;
    // Called by the fight's end: the round index moves on to the coming round.
    void OnExpeditionEnd();
    // Announces the start of the current round.
    void StartRound();

    void Awake() override;
    void OnDestroy() override;

private:
    static Engine::Handle<ExpeditionManager> instance;
    int playerHealth = 0;
};

} // namespace Quellor::Game
