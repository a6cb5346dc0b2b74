#pragma once
// The editor data of the hero collection: the heroes every player owns from the first start and
// the price of each level step. The collectable roster and the list of all characters are the
// config database's CharacterDatas and WholeCharacterDatas.
#include <vector>

#include "game/content/LevelUpRequirements.h"

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

class CharacterData;
class ConfigDatabase;

struct CharacterSystemConfig {
    std::vector<const CharacterData*> startingCharacters;
    std::vector<LevelUpRequirements> cardsRequiredForLevel;

    // Refuses starting heroes outside the roster, an empty price table and negative prices.
    static void Load(Engine::AssetReader& reader, CharacterSystemConfig& out, const ConfigDatabase& database);
};

} // namespace Quellor::Game
