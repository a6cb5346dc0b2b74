#pragma once
// The enemy side's roster. At every switch to combat it builds the opponent: on a bot round the
// bot player's team (scripted by the round or simulated by BotPlayerCreator), on a monster round
// the round's scripted monsters or a group drawn from its monster groups; 200 ms later it places
// the units on the enemy cells. It reports each death and the fall of the whole side, and removes
// every unit when the round ends. Every unit it takes over, summons included, is announced through
// OnCharacterCreated, where the enemy side's power-ups are applied.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SingletonComponent.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/tasks/Task.h"
#include "game/battle/BaseCharacterManager.h"
#include "game/battle/BotPlayerCreator.h"
#include "game/battle/BotPlayerData.h"
#include "game/content/GameCharacterData.h"

namespace Quellor::Game {

class CharacterData;
class RoundData;

class EnemyManager : public Engine::SingletonComponent<EnemyManager, Engine::SingletonSetIn::Awake, BaseCharacterManager> {
public:
    using OnCharacterDiedEvent = Engine::Event<CharacterBase&>;
    static constexpr int PlaceDelayMilliseconds = 200;

    // Sprite names a bot player may show (editor data).
    std::vector<std::string> playerIcons;
    // The builder of the last bot team, and the current bot player: set when a bot round switches
    // to combat, null again at every round end and during monster rounds.
    std::unique_ptr<BotPlayerCreator> botPlayerCreator;
    std::unique_ptr<BotPlayerData> botPlayerData;
    // Raised for every death, after OnAllCharactersDied when it was the side's last unit.
    OnCharacterDiedEvent onCharacterDied;

    // The bot player's name and icon; empty outside a bot round.
    std::string PlayerName() const { return botPlayerData ? botPlayerData->playerName : std::string(); }
    std::string PlayerIcon() const { return botPlayerData ? botPlayerData->playerIcon : std::string(); }
    // One of playerIcons drawn uniformly, or empty when there are none.
    std::string GetRandomPlayerIcon() const;

    // The run's switch to combat: computes a bot team at once, places the units 200 ms later.
    void OnSwitchToCombat(int round, const RoundData& roundData);
    // Creates the current round's enemy units.
    void OnBeforeCombatStart();
    // Heroes of the collection (bot teams); an unknown id is skipped with a warning.
    void CreateCharacters(const std::vector<GameCharacterData>& characterDatas);
    // Monsters of the monster catalogue; an unknown id is skipped with a warning.
    void CreateMonsters(const std::vector<GameCharacterData>& characterDatas);
    // Destroys every unit (living, dead and summoned) and forgets the bot player.
    void OnRoundEnd(int round, const RoundData& roundData);

    // Creates each unit through the player roster's factory and takes it over; returns the
    // number placed. Records whose definition is unknown are skipped.
    int PlaceTeam(const std::vector<GameCharacterData>& team);
    // As PlaceTeam, with the definition given for each record (monsters are not in the collection).
    CharacterBase* PlaceCharacter(const CharacterData* characterData, const GameCharacterData& record);
    // One unit of the side, made mid-fight (a summon): the collection's definition of the record's
    // id, or the one given. Null when there is none or it cannot be built.
    CharacterBase* CreateCharacterWithGameCharacterData(const GameCharacterData& gameCharacterData, bool isTemporary);
    CharacterBase* CreateCharacterWithGameCharacterData(const CharacterData* characterData,
                                                        const GameCharacterData& gameCharacterData, bool isTemporary);
    // Destroys every unit of the side.
    void ClearTeam();


    void OnCharacterDied(CharacterBase& character);

    void Start() override;

private:
    void Register(CharacterBase& character);
    Engine::Task<void> BuildAsync();
    // Creates the record's unit with the definition, or warns and skips a missing one.
    void CreateUnit(const CharacterData* definition, const GameCharacterData& record, const char* kind);

    Engine::SubscriptionSet subscriptions;
};

} // namespace Quellor::Game
