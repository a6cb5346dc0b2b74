#pragma once
// The player side's roster and the scene's one place where board characters come into being:
// restored and summoned heroes, the enemy side's units, merges, sales, removals, and the record
// of the player side's deaths.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SingletonComponent.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "game/battle/BaseCharacterManager.h"
#include "game/battle/TakeDamageParticleReferences.h"
#include "game/content/GameCharacterData.h"

namespace Tovane::BaseServices::Audio {
class SoundFileObject;
}

namespace Quellor::Game {

class CampaignLevelData;
class CharacterData;
class RoundData;

class GameCharacterManager : public Engine::SingletonComponent<GameCharacterManager, Engine::SingletonSetIn::Awake, BaseCharacterManager> {
public:
    using OnCharacterMergeEvent = Engine::Event<CharacterBase&, CharacterBase&>;
    using OnCharacterStateChangedEvent = Engine::Event<CharacterBase&>;

    static constexpr int MaxItemCount = 2;
    static constexpr const char* MergeLevelText = "Level {0} {1}";

    // Played where a bought hero lands; may be empty.
    Engine::PrefabRef characterPurchaseParticle;
    // Played where a merge happens; either may be empty.
    Engine::PrefabRef mergeParticle;
    Tovane::BaseServices::Audio::SoundFileObject* mergeCharacterSound = nullptr;
    Engine::PrefabRef stunParticle;
    TakeDamageParticleReferences takeDamageParticles;
    std::vector<Engine::Handle<CharacterBase>> deadCharacters;
    OnCharacterMergeEvent onCharacterMerge;
    OnCharacterStateChangedEvent onCharacterDied;
    OnCharacterStateChangedEvent onCharacterSold;

    const Engine::PrefabRef& StunParticle() const { return stunParticle; }
    const TakeDamageParticleReferences& TakeDamageParticles() const { return takeDamageParticles; }

    // A bought or starting hero on a random free cell of the player's side; null when the board
    // is full or the template is unknown.
    CharacterBase* CreateCharacter(const CharacterData* characterData);
    // The level's starting heroes, for a run that begins fresh: the run calls it itself, so a
    // restored run never gets them on top of its saved heroes. Nothing when heroes are placed.
    int CreateStartingCharacters(const CampaignLevelData& level);
    // Looks the definition up in the player's collection.
    CharacterBase* CreateCharacterWithGameCharacterData(const GameCharacterData& gameCharacterData, bool isFriend,
                                                        bool isTemporary);
    // Null when there is no definition or its template is unknown. An enemy is returned without
    // joining this roster; its side registers it.
    CharacterBase* CreateCharacterWithGameCharacterData(const CharacterData* characterData,
                                                        const GameCharacterData& gameCharacterData, bool isFriend,
                                                        bool isTemporary);

    bool CanMerge(const CharacterBase& character_1, const CharacterBase& targetCharacter) const;
    void MergeCharacters(CharacterBase& character_1, CharacterBase& targetCharacter);
    bool IsThereCharactersToMerge() const;
    // The first mergeable pair in roster order, or empty.
    std::vector<CharacterBase*> GetCharactersToMerge() const;

    int CalculateSellPrice(const CharacterBase& character) const;
    // Pays the price into the run's gold and returns it; 0 when the character is not this roster's.
    int SellCharacter(CharacterBase& character);
    void RemoveCharacter(CharacterBase& character);
    // Destroys every hero of the roster without a sale or a save, so a restored run starts from
    // an empty board and leaves nothing behind.
    void ClearCharacters();
    bool IsCharacterOwned(const CharacterBase& character) const;

    // A pooled copy of mergeParticle, handed back after its cycle.
    void SpawnMergeParticle(Engine::Vector3 position) const;

    void OnCharacterDied(CharacterBase& character);
    void OnRoundStart(int round, const RoundData& roundData);
    // A pooled copy of characterPurchaseParticle at the position, returned after its duration.
    void SpawnDropParticle(Engine::Vector3 position);

    void Start() override;

private:
    void Register(CharacterBase& character);
    CharacterBase* Instantiate(const CharacterData& characterData, Engine::Vector3Int cell);

    Engine::Subscription roundStartSubscription;
};

} // namespace Quellor::Game
