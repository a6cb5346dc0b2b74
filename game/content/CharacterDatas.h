#pragma once
// A list of character definitions with the icons of the six roles: the collectable roster, or
// every character of the game. The definitions are owned by the config database.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/CharacterData.h"
#include "game/content/CharacterRoleIcon.h"

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

class CharacterDatas {
public:
    std::vector<const CharacterData*> Characters;
    std::vector<CharacterRoleIcon> characterRoleIcons;

    // The icon of the first entry for the role, or null.
    const std::string* GetRoleIcon(CharacterRole role) const;
    // The first definition with this id, or null.
    const CharacterData* FindById(std::string_view id) const;

    // Reads {"Characters": [ids], "characterRoleIcons": [...]}; `find` resolves an id to its
    // definition, and an id it does not know, or one listed twice, is refused.
    static void Load(Engine::AssetReader& reader, CharacterDatas& out,
                     const std::function<const CharacterData*(const std::string&)>& find);
};

} // namespace Quellor::Game
