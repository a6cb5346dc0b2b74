#pragma once
// Everything a run reads about one campaign level: its rounds, the gold paid at each round's
// start, the herb rounds, lives, wins, the heroes a bot may buy and the player's starting heroes.
// Read-only at run time; it has no text form.
#include <memory>
#include <string>
#include <vector>

#include "BaseScripts/Runtime/LevelService/LevelData.h"
#include "game/content/CharacterData.h"
#include "game/content/RoundData.h"

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

class ConfigDatabase;

class CampaignLevelData : public Tovane::BaseServices::LevelServices::LevelData {
public:
    std::vector<RoundData> RoundDatas;
    std::vector<int> RoundGolds;
    std::vector<int> IngredientSpawnRounds = {0, 3, 6, 7};
    int MaxHealth = 0;
    int MaxWinCount = 0;
    bool DontShowAdAfterCompleted = false;
    std::vector<const CharacterData*> possibleEnemyHeroes;
    std::vector<const CharacterData*> startingCharacters;

    // RoundGolds[round], or the last entry for a round at or past the end (the first for a
    // negative round); 0 when the list is empty.
    int GetRoundGold(int round) const;
    // RoundDatas[index], or null outside the list.
    const RoundData* GetRoundData(int index) const;

    // Not implemented: a level has no text form. Both throw std::logic_error.
    std::string Serialize() const override;
    std::shared_ptr<Tovane::BaseServices::LevelServices::LevelData> Deserialize(const std::string& raw) const override;

    // Refuses a level without rounds or round gold, unknown ids, lives or wins below 1, more wins
    // than rounds, negative herb rounds, and bot rounds left to generate with no heroes
    // to buy.
    static void Load(Engine::AssetReader& reader, CampaignLevelData& out, const ConfigDatabase& database);
};

} // namespace Quellor::Game
