/*
 * Holds the stat table logic of a character definition and the loading of its asset. Levels count
 * from 1 and table entries from 0, and GetStatsForLevel is the one place that converts between
 * them; NewStatsForLevel builds on it to give a board character stats of its own.
 * ScaleStatsWithLevel derives the higher levels from the first entry alone.
 */
#include "game/content/CharacterData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/json/AssetReader.h"
#include "game/content/StatIds.h"

namespace Quellor::Game {

namespace {

// Number of levels generated above level 1, so a scaled table has 5 entries.
constexpr int ScaledLevelCount = 4;

bool KeepsValueWithLevel(const std::string& statId) {
    return statId == StatIds::Range || statId == StatIds::MoveSpeed || statId == StatIds::MaxMana ||
           statId == StatIds::ManaRegen;
}

// Rounds to two decimals with ties to even, the way the authoring tools round: scale, round the
// whole number, scale back, all in double precision.
double RoundToCents(double value) {
    // nearbyint follows the current rounding mode, which by default sends ties to even: 0.125
    // becomes 12.5, then 12, then 0.12, while 0.375 becomes 0.38.
    return std::nearbyint(value * 100.0) / 100.0;
}

} // namespace

const CharacterStats& CharacterData::GetStatsForLevel(int level) const {
    if (statsPerLevel.empty()) {
        // Static, so the returned reference stays valid after the call.
        static const CharacterStats none;
        Engine::Log::Error("CharacterData '" + id + "' has no stats per level");
        return none;
    }
    const int last = static_cast<int>(statsPerLevel.size()) - 1;
    // With 5 entries, level 3 reads index 2, level 0 gives -1 and is clamped to 0, and level 9
    // gives 8 and is clamped to 4.
    const int index = std::clamp(level - 1, 0, last);
    return statsPerLevel[static_cast<std::size_t>(index)];
}

CharacterStats CharacterData::NewStatsForLevel(int level) const {
    const CharacterStats& entry = GetStatsForLevel(level);
    std::vector<Stat> fresh;
    fresh.reserve(entry.stats.size());
    // Builds each stat from its id and current value instead of copying it, so the board character
    // shares nothing with the definition.
    for (const Stat& stat : entry.stats) fresh.emplace_back(stat.Id, stat.Value());
    return CharacterStats(std::move(fresh));
}

void CharacterData::ScaleStatsWithLevel() {
    if (statsPerLevel.empty()) {
        Engine::Log::Warning("ScaleStatsWithLevel: CharacterData '" + id + "' has no level 1 stats to scale");
        return;
    }
    // Keeps only level 1. The early return above guarantees that begin() + 1 is a valid position.
    statsPerLevel.erase(statsPerLevel.begin() + 1, statsPerLevel.end());
    const CharacterStats& levelOne = statsPerLevel.front();
    // New levels are gathered apart because levelOne refers into statsPerLevel, and a push_back
    // there could reallocate and leave it dangling.
    std::vector<CharacterStats> scaled;
    float factor = statScalePerLevel;
    for (int k = 1; k <= ScaledLevelCount; ++k) {
        CharacterStats entry;
        for (const Stat& stat : levelOne.stats) {
            if (KeepsValueWithLevel(stat.Id)) {
                entry.stats.emplace_back(stat.Id, stat.InitialValue);
            } else {
                // Each level is computed from the level 1 value, not from the rounded level before
                // it, so rounding errors do not add up. With a scale of 1.1, a value of 100 gives
                // 110, 121, 133.1 and 146.41.
                const float product = factor * stat.InitialValue;
                entry.stats.emplace_back(stat.Id, static_cast<float>(RoundToCents(static_cast<double>(product))));
            }
        }
        scaled.push_back(std::move(entry));
        factor *= statScalePerLevel;
    }
    for (CharacterStats& entry : scaled) statsPerLevel.push_back(std::move(entry));
}

void CharacterData::Load(Engine::AssetReader& reader, CharacterData& out) {
    reader.Required("id", out.id);
    if (out.id.empty()) reader.Fail("id", "must not be empty");
    reader.Required("name", out.name);
    reader.Optional("description", out.description);
    reader.Optional("shortDescription", out.shortDescription);
    reader.Optional("icon", out.icon);
    reader.Required("characterRole", out.characterRole);
    reader.Required("rarity", out.rarity);
    reader.Required("gold", out.gold);
    if (out.gold < 0) reader.Fail("gold", "must not be negative");
    reader.Optional("characterPrefab", out.characterPrefab);
    reader.Optional("meshPrefab", out.meshPrefab);
    reader.Optional("friendMaterial", out.friendMaterial);
    reader.Optional("enemyMaterial", out.enemyMaterial);
    reader.Optional("attackSound", out.attackSound);
    reader.Optional("abilitySound", out.abilitySound);
    out.statsPerLevel.clear();
    reader.Objects("statsPerLevel", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& level, std::size_t) {
        CharacterStats entry;
        level.Objects("stats", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& statReader, std::size_t index) {
            Stat stat;
            Stat::Load(statReader, stat);
            // Checked before the push, so the stat is not compared with itself. The failure goes
            // through the level's reader, because the index counts within its stats list.
            if (entry.GetStatById(stat.Id) != nullptr)
                level.FailAt("stats", index, "stat id '" + stat.Id + "' is listed twice");
            entry.stats.push_back(std::move(stat));
        });
        out.statsPerLevel.push_back(std::move(entry));
    });
    reader.Optional("statScalePerLevel", out.statScalePerLevel);
    // Written as a negation so that NaN is refused too.
    if (!(out.statScalePerLevel > 0.0f)) reader.Fail("statScalePerLevel", "must be above 0");
    reader.Optional("activeAbility", out.activeAbility);
    reader.Optional("passiveAbilities", out.passiveAbilities);
}

} // namespace Quellor::Game
