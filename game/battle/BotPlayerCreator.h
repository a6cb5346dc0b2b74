#pragma once
// Builds a bot player's team for a bot round: the round's scripted enemy team, or a simulated
// player that shopped through the level's rounds up to this one with the player's round gold,
// merged equal heroes, handed items out by role and placed each hero by role and range. It only
// composes records; the enemy side creates the units.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/battle/BotPlayerData.h"
#include "game/content/CharacterRole.h"
#include "game/content/GameCharacterData.h"
#include "game/content/RoundData.h"
#include "game/content/ShopData.h"

namespace Quellor::Game {

class CharacterData;
class ItemData;

class BotPlayerCreator {
public:
    enum class BotDifficulty { Easy = 0, Medium = 1, Hard = 2 };

    BotDifficulty difficulty = BotDifficulty::Medium;
    int currentRound = 0;
    RoundData roundData;
    ShopData shopData;
    int gold = 0;
    int shopDataIndex = 0;
    std::vector<GameCharacterData> characters;
    std::vector<const ItemData*> items;
    bool hasEnoughMoney = false;
    std::vector<std::string> usableCharacterIds;

    explicit BotPlayerCreator(std::vector<std::string> usableCharacterIds);

    // targetRound is the current round index; roundGolds the level's gold per round (the last
    // entry for later rounds); a round missing from roundDatas plays as a default bot round.
    BotPlayerData CreateBotPlayer(int targetRound, const std::vector<int>& roundGolds,
                                  const std::vector<RoundData>& roundDatas, BotDifficulty _difficulty);

    void SelectPowerUp(BotPlayerData& botPlayerData, int round);
    void ProcessShop();
    void ProcessCharacterShop();
    void ProcessItemShop();
    void MergeCharacters();
    void PlaceItems();
    void PurchaseCharacter(const CharacterData& characterData);
    void PurchaseItem(const ItemData& itemData);
    std::vector<std::string> GetRandomCharacters(int count);
    // The roles present, fewest heroes first; equal counts keep their first appearance's order.
    std::vector<CharacterRole> GetCharacterRoleCounts() const;
    // The bot's heroes of that role with a free item slot, in list order (indices into characters).
    std::vector<GameCharacterData*> GetCharactersWithRole(CharacterRole role);
    bool IsThereAnyFreeCoordinate() const;
    Engine::Vector3Int GetFreeCharacterCoordinate(const CharacterData& data);
    Engine::Vector3Int GetRandomCharacterCoordinate(const CharacterData& characterData);

private:
    bool IsOccupied(Engine::Vector3Int cell) const;
    // Buys the hero when a cell is free and the gold suffices; false otherwise.
    bool TryPurchase(const std::string& characterId);
    const CharacterData* FindCharacter(const std::string& characterId) const;
};

} // namespace Quellor::Game
