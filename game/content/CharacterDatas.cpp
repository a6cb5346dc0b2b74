/*
 * Keeps an ordered list of borrowed character definitions and the icons shown for roles. Lookups
 * walk the lists from the front, so the first match wins. Load relies on FindById to spot repeated
 * ids while the list is still growing.
 */
#include "game/content/CharacterDatas.h"

#include <algorithm>

#include "engine/json/AssetReader.h"

namespace Quellor::Game {

const std::string* CharacterDatas::GetRoleIcon(CharacterRole role) const {
    for (const CharacterRoleIcon& entry : characterRoleIcons)
        if (entry.characterRole == role) return &entry.icon;
    return nullptr;
}

const CharacterData* CharacterDatas::FindById(std::string_view id) const {
    for (const CharacterData* data : Characters)
        if (data != nullptr && data->id == id) return data;
    return nullptr;
}

void CharacterDatas::Load(Engine::AssetReader& reader, CharacterDatas& out,
                          const std::function<const CharacterData*(const std::string&)>& find) {
    std::vector<std::string> ids;
    reader.Required("Characters", ids, Engine::ListRule::NonEmpty);
    out.Characters.clear();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const CharacterData* data = find(ids[i]);
        if (data == nullptr) reader.FailAt("Characters", i, "unknown character id '" + ids[i] + "'");
        // Looks only at the entries accepted so far, which is why the list is cleared first and
        // the push comes last: for ids a, b, a the third is refused.
        if (out.FindById(ids[i]) != nullptr)
            reader.FailAt("Characters", i, "character id '" + ids[i] + "' is listed twice");
        out.Characters.push_back(data);
    }
    out.characterRoleIcons.clear();
    reader.OptionalObjects("characterRoleIcons", Engine::ListRule::AllowEmpty, [&](Engine::AssetReader& entry, std::size_t) {
        CharacterRoleIcon icon;
        entry.Required("characterRole", icon.characterRole);
        entry.Required("icon", icon.icon);
        out.characterRoleIcons.push_back(std::move(icon));
    });
}

} // namespace Quellor::Game
