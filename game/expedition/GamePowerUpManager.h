#pragma once
// Both sides' power-ups: the player's picks of this run (saved with it, given to every hero the
// player owns and every hero created later) and the bot's picks of the current fight (given to the
// enemy units as they are created). It draws the offers by rarity with the round's chances and
// opens the power-up window at the start of every round after the first, from the second level on,
// for which the player holds no pick yet.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SingletonComponent.h"
#include "engine/events/Subscription.h"
#include "game/battle/IPowerUpSource.h"
#include "game/content/PowerUpSettings.h"
#include "game/content/RoundData.h"
#include "game/content/StatModifier.h"

namespace Quellor::Game {

class CharacterBase;

class GamePowerUpManager : public Engine::SingletonComponent<GamePowerUpManager, Engine::SingletonSetIn::Start>,
                           public IPowerUpSource {
public:
    // Power-up key -> modifier, in insertion order (the order the modifiers go on).
    using PowerUpMap = std::vector<std::pair<std::string, StatModifier>>;
    static constexpr const char* StatModifierKey = "selected_power_up";
    static constexpr const char* PowerUpWindowId = "power_up_window";

    // Set by the scene builder; without it no offer is ever drawn.
    const PowerUpSettings* powerUpSettings = nullptr;
    PowerUpMap playerPowerUps;
    PowerUpMap enemyPowerUps;

    const PowerUpSettings* GetPowerUpSettings() const { return powerUpSettings; }
    const PowerUpMap& PlayerPowerUps() const { return playerPowerUps; }
    // The offer the open window shows: drawn when the round starts, so that the window only opens
    // when there is something to pick.
    const std::vector<PowerUpData::RarityData>& CurrentOffer() const { return currentOffer; }

    // False in the first level (index 0 or none) and in round 0; else true while the player holds
    // no pick keyed to the round.
    bool CanShowPowerUp(int round) const override;
    // Up to three entries drawn by the current round's chances, never one entry twice; a draw that
    // lands on a rarity with nothing left adds nothing.
    std::vector<PowerUpData::RarityData> SelectThreePowerUp() override;
    // The player's pick for a round: on every owned hero, then saved. A second pick for the same
    // round is ignored.
    void AddPlayerPowerUp(int round, const StatModifier& statModifier);
    void AddPlayerPowerUp(const std::map<int, StatModifier>& statModifiers);
    void AddEnemyPowerUp(int round, const StatModifier& statModifier);
    void AddEnemyPowerUp(const std::map<int, StatModifier>& statModifiers) override;
    static std::string GetStatModifierKey(int round);
    // The run save restoring the player's picks before the heroes are re-created.
    void SetPlayerPowerUps(const PowerUpMap& dict);
    void ResetEnemyPowerUps() { enemyPowerUps.clear(); }

    void OnRoundStart(int round, const RoundData& roundData);
    void OnRoundEnd(int round, const RoundData& roundData);
    void OnCharacterCreated(CharacterBase& character);

    void Start() override;
    void OnDestroy() override;

private:
    // False (with a warning) when the side already holds the round's key.
    static bool AddPowerUp(PowerUpMap& map, const std::vector<CharacterBase*>& characters, int round,
                           const StatModifier& modifier);

    std::vector<PowerUpData::RarityData> currentOffer;
    Engine::SubscriptionSet subscriptions;
};

} // namespace Quellor::Game
