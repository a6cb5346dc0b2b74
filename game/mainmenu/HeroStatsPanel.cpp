/*
 * Fills the stat and ability areas from pools of UI objects that grow on demand. SetupStats and
 * SetupAbilities ask StatRow and AbilitySlot for the object at an index, which builds any that are
 * still lacking, then write sprites and texts into its children. The children are reached by
 * position, so the order in which they are built and the GetChild numbers must change together.
 */
#include "game/mainmenu/HeroStatsPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/StatsSystem.h"
#include "game/battle/abilities/BaseAbility.h"
#include "game/content/CharacterStats.h"
#include "game/mainmenu/ProgressionWidgets.h"

namespace Quellor::Game {

namespace {

// Rows 0 to 6 fill the left column; row 7 starts the right one.
constexpr int StatRowsPerColumn = 7;

} // namespace

// Builds rows until the index exists, then returns that row. Positions are centres measured from
// the parent's top left: row 9 is third in the right column, so x is 236 + 8 + 118 = 362 and y is
// -2 * 34 - 17 = -85.
Engine::GameObject& HeroStatsPanel::StatRow(std::size_t index) {
    while (statRows.size() <= index) {
        const std::size_t i = statRows.size();
        const float x = (i / StatRowsPerColumn == 0 ? 0.0f : RowWidth + 8) + RowWidth / 2;
        const float y = -static_cast<float>(i % StatRowsPerColumn) * RowHeight - RowHeight / 2;
        Engine::RectTransform& row =
            ProgressionWidgets::MakeRect("StatRow" + std::to_string(i), statsParent.Get(), {0, 1}, {x, y}, {RowWidth, RowHeight - 4});
        Engine::Transform* t = &row.transform();
        // The children made from here on are 0 back, 1 icon, 2 name and 3 value, as SetupStats
        // reads them. The back comes first so that the icon draws over it.
        ProgressionWidgets::MakeImage("IconBack", t, {0, 0.5f}, {15, 0}, {28, 28}, "circle");
        ProgressionWidgets::MakeImage("Icon", t, {0, 0.5f}, {15, 0}, {22, 22}, "");
        // Centre 36 + 70 with width 140 puts the left edge at 36, past the circle that ends at 29.
        Engine::Text& name = ProgressionWidgets::MakeText("Name", t, {0, 0.5f}, {36 + 70, 0}, {140, RowHeight - 6}, "", 18,
                                                   Engine::TextAnchor::MiddleLeft);
        // One line: a long name shrinks rather than wraps.
        name.SetWordWrap(false);
        ProgressionWidgets::MakeText("Value", t, {1, 0.5f}, {-29, 0}, {58, RowHeight - 6}, "", 18, Engine::TextAnchor::MiddleRight,
                              ProgressionWidgets::Gold);
        statRows.emplace_back(&row.gameObject());
    }
    return *statRows[index].Get();
}

// Works like StatRow, but in a single row that grows to the right. Slots are 112 wide and 120
// apart, which leaves gaps of 8: slot 2 has its centre at 300.
Engine::GameObject& HeroStatsPanel::AbilitySlot(std::size_t index) {
    while (abilitySlots.size() <= index) {
        const std::size_t i = abilitySlots.size();
        const float x = 60 + static_cast<float>(i) * 120;
        Engine::RectTransform& slot = ProgressionWidgets::MakeRect("AbilitySlot" + std::to_string(i), abilitiesParent.Get(), {0, 1},
                                                            {x, -AbilitySize / 2}, {112, AbilitySize + 30});
        Engine::Transform* t = &slot.transform();
        Engine::Image& back =
            ProgressionWidgets::MakeImage("Background", t, {0.5f, 1}, {0, -AbilitySize / 2}, {AbilitySize, AbilitySize}, "rounded");
        // Lets the background fill its whole square whatever the sprite's proportions.
        back.preserveAspect = false;
        ProgressionWidgets::MakeImage("Icon", t, {0.5f, 1}, {0, -AbilitySize / 2}, {AbilitySize - 10, AbilitySize - 10}, "");
        ProgressionWidgets::MakeText("Name", t, {0.5f, 0}, {0, 12}, {112, 24}, "", 16);
        abilitySlots.emplace_back(&slot.gameObject());
    }
    return *abilitySlots[index].Get();
}

void HeroStatsPanel::SetupStats(const CharacterStats& stats) {
    if (statsParent.Get() == nullptr) return;
    const StatsSystem* definitions = StatsSystem::Instance();
    for (std::size_t i = 0; i < stats.stats.size(); ++i) {
        const Stat& stat = stats.stats[i];
        Engine::GameObject& row = StatRow(i);
        row.SetActive(true);
        // Without a StatsSystem or a definition for this id, both icons are cleared, so a reused
        // row doesn't keep the icons of an earlier stat.
        const StatData* data = definitions != nullptr ? definitions->GetStatData(stat.Id) : nullptr;
        Engine::Transform& t = row.transform();
        t.GetChild(0)->gameObject().GetComponent<Engine::Image>()->SetSprite(data != nullptr ? data->iconBackground : "");
        t.GetChild(1)->gameObject().GetComponent<Engine::Image>()->SetSprite(data != nullptr ? data->icon : "");
        t.GetChild(2)->gameObject().GetComponent<Engine::Text>()->SetText(data != nullptr ? data->name : stat.Id);
        t.GetChild(3)->gameObject().GetComponent<Engine::Text>()->SetText(stat.ToString());
    }
    // Rows left from a longer list are hidden, not destroyed: after 10 stats, a list of 6 hides
    // rows 6 to 9.
    for (std::size_t i = stats.stats.size(); i < statRows.size(); ++i)
        if (Engine::GameObject* row = statRows[i].Get()) row->SetActive(false);
}

void HeroStatsPanel::SetupAbilities(const std::vector<const BaseAbility*>& abilities) {
    if (abilitiesParent.Get() == nullptr) return;
    // Counts filled slots rather than list positions, so a null entry leaves no gap: A, null, B
    // fills slots 0 and 1.
    std::size_t shown = 0;
    for (const BaseAbility* ability : abilities) {
        if (ability == nullptr) continue;
        Engine::GameObject& slot = AbilitySlot(shown++);
        slot.SetActive(true);
        Engine::Transform& t = slot.transform();
        // The fallback is the sprite the slot was built with; setting it again matters because a
        // reused slot may still show another ability's background.
        t.GetChild(0)->gameObject().GetComponent<Engine::Image>()->SetSprite(ability->Background.empty() ? "rounded"
                                                                                                         : ability->Background);
        t.GetChild(1)->gameObject().GetComponent<Engine::Image>()->SetSprite(ability->Icon);
        t.GetChild(2)->gameObject().GetComponent<Engine::Text>()->SetText(ability->Name);
    }
    for (std::size_t i = shown; i < abilitySlots.size(); ++i)
        if (Engine::GameObject* slot = abilitySlots[i].Get()) slot->SetActive(false);
}

} // namespace Quellor::Game
