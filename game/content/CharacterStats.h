#pragma once
// A character's list of stats with keyed modifier changes by stat id. Lists need not hold all 13
// ids nor keep an order; lookups take the first stat with the id.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/Stat.h"

namespace Quellor::Game {

class CharacterStats {
public:
    std::vector<Stat> stats;

    CharacterStats() = default;
    explicit CharacterStats(std::vector<Stat> stats);

    // The first stat with this id (exact comparison), or null.
    Stat* GetStatById(std::string_view id);
    const Stat* GetStatById(std::string_view id) const;

    // Adds or replaces the modifier under the key on the stat named by the modifier's Id. A list
    // without that stat cannot take it: the call is logged as a warning and changes nothing.
    void AddStatModifier(const std::string& uniqueModifierKey, std::shared_ptr<StatModifier> statModifier);
    void AddStatModifier(const std::string& uniqueModifierKey, const StatModifier& statModifier);
    // Nothing happens when the list has no stat of that id or the stat no such key.
    void RemoveStatModifier(const std::string& uniqueModifierKey, const std::string& statId);
};

} // namespace Quellor::Game
