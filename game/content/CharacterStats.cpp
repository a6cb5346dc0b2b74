/*
 * Looks up a character's stats by id with a linear search and passes keyed modifiers on to the
 * stat found. Both ways of adding a modifier go through that lookup, and Stat itself keeps the
 * keys. A missing stat is logged when adding, while removing passes over it silently.
 */
#include "game/content/CharacterStats.h"

#include <utility>

#include "engine/core/Log.h"

namespace Quellor::Game {

namespace {

void WarnMissingStat(const std::string& statId, const std::string& key) {
    Engine::Log::Warning("AddStatModifier: the character has no stat '" + statId + "' for the modifier '" + key + "'");
}

} // namespace

CharacterStats::CharacterStats(std::vector<Stat> stats) : stats(std::move(stats)) {}

Stat* CharacterStats::GetStatById(std::string_view id) {
    for (Stat& stat : stats)
        if (stat.Id == id) return &stat;
    return nullptr;
}

const Stat* CharacterStats::GetStatById(std::string_view id) const {
    for (const Stat& stat : stats)
        if (stat.Id == id) return &stat;
    return nullptr;
}

void CharacterStats::AddStatModifier(const std::string& uniqueModifierKey, std::shared_ptr<StatModifier> statModifier) {
    // A null modifier is dropped without a warning, since there is no Id to look up or to name in
    // the log.
    if (statModifier == nullptr) return;
    Stat* stat = GetStatById(statModifier->Id);
    if (stat == nullptr) {
        WarnMissingStat(statModifier->Id, uniqueModifierKey);
        return;
    }
    // The pointer is given away here, so every use of its Id, the warning included, has to come
    // before this line.
    stat->AddModifier(uniqueModifierKey, std::move(statModifier));
}

void CharacterStats::AddStatModifier(const std::string& uniqueModifierKey, const StatModifier& statModifier) {
    Stat* stat = GetStatById(statModifier.Id);
    if (stat == nullptr) {
        WarnMissingStat(statModifier.Id, uniqueModifierKey);
        return;
    }
    stat->AddModifier(uniqueModifierKey, statModifier);
}

void CharacterStats::RemoveStatModifier(const std::string& uniqueModifierKey, const std::string& statId) {
    if (Stat* stat = GetStatById(statId)) stat->RemoveModifier(uniqueModifierKey);
}

} // namespace Quellor::Game
