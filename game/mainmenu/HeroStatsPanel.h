#pragma once
// The detail screen's stat rows (icon, name, value; two columns) and its row of ability icons
// with their names. Rows are made once and reused; rows beyond what is shown are hidden.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Quellor::Game {

class BaseAbility;
class CharacterStats;

class HeroStatsPanel : public Engine::Component {
public:
    static constexpr float RowWidth = 236;
    static constexpr float RowHeight = 34;
    static constexpr float AbilitySize = 64;

    // Set by the builder.
    Engine::Handle<Engine::RectTransform> statsParent;
    Engine::Handle<Engine::RectTransform> abilitiesParent;

    // Every stat in list order; names from the stat definitions, the id when there is none.
    void SetupStats(const CharacterStats& stats);
    // Null entries (refused ability assets) are skipped.
    void SetupAbilities(const std::vector<const BaseAbility*>& abilities);

    const std::vector<Engine::Handle<Engine::GameObject>>& StatRows() const { return statRows; }
    const std::vector<Engine::Handle<Engine::GameObject>>& AbilitySlots() const { return abilitySlots; }

private:
    Engine::GameObject& StatRow(std::size_t index);
    Engine::GameObject& AbilitySlot(std::size_t index);

    std::vector<Engine::Handle<Engine::GameObject>> statRows;
    std::vector<Engine::Handle<Engine::GameObject>> abilitySlots;
};

} // namespace Quellor::Game
