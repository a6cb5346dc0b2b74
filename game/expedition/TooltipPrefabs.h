#pragma once
// The templates of the battle scene's info views, built in code: a stat row, the small and big
// ability icons, an item icon, the item, ability and hero tooltips, the sheet's ability panels and
// the board character's tooltip; and the two tooltip controllers a battle scene places on its
// canvas.
namespace Engine {
class Transform;
}

namespace Quellor::Game {

struct TooltipPrefabs {
    static constexpr const char* StatRow = "stat_row";
    static constexpr const char* ItemSlot = "item_slot";
    static constexpr const char* ItemTooltipView = "item_tooltip";
    static constexpr const char* AbilityTooltipView = "ability_tooltip";
    static constexpr const char* CharacterDetailTooltipView = "character_detail_tooltip";
    static constexpr const char* CharacterTooltipView = "character_tooltip";
    static constexpr const char* ActiveAbilityPanel = "ability_panel_active";
    static constexpr const char* PassiveAbilityPanel = "ability_panel_passive";
    // The board character's tooltip is this wide, in canvas units.
    static constexpr float CharacterTooltipWidth = 226.0f;

    static void RegisterAll();
    // The item, ability and hero tooltip controller and the board character's tooltip
    // controller, with their panels, under `canvas` (a root canvas's transform).
    static void BuildControllers(Engine::Transform& canvas);
    // The compact tooltip beside a selected board character; a scene that shows the character
    // sheet on selection has no need of it.
    static void BuildCharacterTooltips(Engine::Transform& canvas);
    // The item, ability and character-detail tooltips that slots and cards open.
    static void BuildTooltips(Engine::Transform& canvas);
};

} // namespace Quellor::Game
