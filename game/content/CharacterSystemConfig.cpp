/*
 * Reads the starting heroes and the level prices from one asset, checking each entry as it goes.
 * Hero ids are looked up in the database's roster, so the roster has to be loaded before this
 * runs.
 */
#include "game/content/CharacterSystemConfig.h"

#include <string>

#include "game/content/ConfigDatabase.h"
#include "engine/json/AssetReader.h"

namespace Quellor::Game {

void CharacterSystemConfig::Load(Engine::AssetReader& reader, CharacterSystemConfig& out, const ConfigDatabase& database) {
    std::vector<std::string> ids;
    reader.Optional("startingCharacters", ids);
    out.startingCharacters.clear();
    // When the member is absent, ids stays empty and the game has no starting heroes.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const CharacterData* data = database.GetCharacterDatas().FindById(ids[i]);
        if (data == nullptr) reader.FailAt("startingCharacters", i, "'" + ids[i] + "' is not a hero of the roster");
        out.startingCharacters.push_back(data);
    }
    out.cardsRequiredForLevel.clear();
    reader.Objects("cardsRequiredForLevel", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& entry, std::size_t) {
        LevelUpRequirements price;
        entry.Required("requiredCardCount", price.requiredCardCount);
        entry.Required("requiredGold", price.requiredGold);
        // Zero is accepted for both prices; only values below it are refused.
        if (price.requiredCardCount < 0) entry.Fail("requiredCardCount", "must not be negative");
        if (price.requiredGold < 0) entry.Fail("requiredGold", "must not be negative");
        out.cardsRequiredForLevel.push_back(price);
    });
}

} // namespace Quellor::Game
