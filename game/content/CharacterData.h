#pragma once
// The definition of one hero or monster: texts, role, rarity, shop price, board template, side
// materials, stats for each collection level and ability ids. Loaded once from its asset and never
// changed while the game runs; board characters copy what they need from it.
#include <string>
#include <vector>

#include "game/content/CharacterRole.h"
#include "game/content/CharacterStats.h"

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

class BaseAbility;

class CharacterData {
public:
    std::string id;
    std::string name;
    std::string description;
    std::string shortDescription;
    std::string icon;
    CharacterRole characterRole = CharacterRole::PhysicalTank;
    int rarity = 0;
    int gold = 0;
    // Template names (engine prefabs) and material names, resolved by the battle scene.
    std::string characterPrefab;
    std::string meshPrefab;
    std::string friendMaterial;
    std::string enemyMaterial;
    // Sounds of the board character's template, by audio-library name; empty for none: the
    // basic attack's (at the hit, or as a ranged hero looses) and the one its abilities play.
    std::string attackSound;
    std::string abilitySound;
    // Entry 0 holds collection level 1, entry k level k + 1; never empty once loaded.
    std::vector<CharacterStats> statsPerLevel;
    float statScalePerLevel = 1.1f;
    // Ability definitions by id; empty when the character has no active ability.
    std::string activeAbility;
    std::vector<std::string> passiveAbilities;
    // The loaded ability assets of those ids, owned by the config database (or a test); a null
    // entry stands for an id whose asset was refused.
    const BaseAbility* activeAbilityData = nullptr;
    std::vector<const BaseAbility*> passiveAbilityDatas;

    // The stored entry of the level, the index clamped to the table: level 0 or below gives level
    // 1, a level past the table its last entry. Callers only read it.
    const CharacterStats& GetStatsForLevel(int level) const;
    // Fresh stats for a new board character at the given collection level (clamped as above): one
    // new Stat per stored stat, with the stored value as its initial value and no modifiers. The
    // caller knows the level; a definition never asks the collection for it.
    CharacterStats NewStatsForLevel(int level) const;

    // Authoring: rebuilds levels 2 to 5 from level 1, growing by statScalePerLevel per level
    // (range, move speed, max mana and mana regen stay). Levels past 1 are replaced, not appended
    // to, so running it twice gives the same table.
    void ScaleStatsWithLevel();

    // Reads a definition asset. Refuses an empty statsPerLevel, an empty level entry, a stat id
    // listed twice in one level and a growth factor of 0 or less.
    static void Load(Engine::AssetReader& reader, CharacterData& out);
};

} // namespace Quellor::Game
