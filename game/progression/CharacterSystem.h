#pragma once
// The player's hero collection between runs: owned heroes, unspent cards and levels, saved under
// "character_system". Levels are bought with cards of the hero and "gold"; the battle asks it for
// the level of every board character. The instance is set when the component starts.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingletonComponent.h"
#include "game/content/CharacterData.h"
#include "game/content/CharacterDatas.h"
#include "game/content/LevelUpRequirements.h"
#include "game/progression/CharacterSystemEntity.h"

namespace Quellor::Game {

class CharacterSystem : public Engine::SingletonComponent<CharacterSystem, Engine::SingletonSetIn::Start> {
public:
    using LevelUpRequirements = Quellor::Game::LevelUpRequirements;

    // Set by the scene builder. The roster is every collectable hero (card gains, draws and counts
    // use it); the whole list is every definition, searched by GetCharacterDataById. Element L-1
    // of cardsRequiredForLevel is the price of level L to L+1; its length is the maximum level.
    const Quellor::Game::CharacterDatas* characterDatas = nullptr;
    const Quellor::Game::CharacterDatas* wholeCharacterDatas = nullptr;
    std::vector<const CharacterData*> startingCharacters;
    std::vector<LevelUpRequirements> cardsRequiredForLevel;

    const Quellor::Game::CharacterDatas* CharacterDatas() const { return characterDatas; }
    const Quellor::Game::CharacterDatas* WholeCharacterDatas() const { return wholeCharacterDatas; }
    std::vector<std::string> StartingCharacterIds() const;
    // The live entity of the save service. Without a running save service (or before Start
    // registers it) a stand-in entity that is never written keeps the operations safe.
    CharacterSystemEntity& GetEntity();

    // Adds cards of a roster hero, making it owned at level 1 first (marked new unless it is a
    // starting hero). An id outside the roster is logged and changes nothing.
    void GainCharacterCard(const std::string& characterId, int amount);
    void GainRandomCharacterCard(int min, int max);
    void RemoveNewUnlockedCharacterId(const std::string& characterId);
    bool HasNewUnlockedCharacter();

    // Pays the step's cards and "gold" and raises the level by one; no change (and no message)
    // when the hero is not owned, not in the roster, at its maximum or the player cannot pay.
    void LevelUp(const std::string& characterId);
    bool IsMaxlevel(const std::string& characterId);
    bool CanLevelUpCharacter(const std::string& characterId);
    bool CanLevelUpAnyCharacter();

    // 1 for a hero that is not owned.
    int GetCharacterLevel(const std::string& characterId);
    int GetCardCount(const std::string& characterId);
    // The price of the step from level `index` to index + 1: 10000 past the last usable step
    // (a hero at its maximum level); an index below 1 reads the first step.
    int GetCardsRequiredForLevel(int index) const;
    int GetGoldRequiredForLevel(int index) const;

    // What a hero card shows of a hero's level: a hero at its maximum shows one card of one.
    struct CardProgress {
        int level = 1;
        bool isMaxLevel = false;
        int currentCardCount = 0;
        int requiredCardCount = 0;
    };
    CardProgress GetCardProgress(const std::string& characterId);
    // The sprite of the hero's role, empty when the list has none for it.
    std::string GetRoleIcon(const Quellor::Game::CharacterData& data) const;

    // The first definition of the whole list with this id, or null.
    const CharacterData* GetCharacterDataById(std::string_view characterId) const;
    int GetOwnedCharacterCount();
    int GetLockedCharacterCount();
    std::vector<std::string> GetOwnedCharacterIds();
    std::vector<std::string> GetAllCharacterIds() const;
    int GetAllCharactersCount() const;

    // Uniform draws from the engine's gameplay stream, in draw order. A unique draw asked for
    // more ids than there are distinct candidates returns every distinct candidate once; a draw
    // from no candidates returns an empty list.
    std::vector<std::string> GetRandomOwnedCharacters(int count);
    std::vector<std::string> GetRandomCharacters(int count, bool isUnique);
    std::vector<std::string> GetRandomOwnedUniqueCharacters(int count, bool isUnique);

    // Owned ids, highest level (or rarity) first; equal values keep no defined order.
    std::vector<std::string> SortCharactersByLevel();
    std::vector<std::string> SortCharactersByRarity();

    void Start() override;

private:
    const LevelUpRequirements* RequirementsForLevel(int level) const;
    bool IsInRoster(std::string_view characterId) const;
    void Save();

    CharacterSystemEntity standIn;
};

} // namespace Quellor::Game
