#pragma once
// The item detail window's template, built in code: a panel across the top of the screen holding
// one item tooltip view. The window settings list it for "item_detail_window".
namespace Quellor::Game {

struct ItemDetailPrefabs {
    static constexpr const char* WindowTemplate = "ItemDetailWindow";

    // Registers the window after the views it is made of (TooltipPrefabs).
    static void Register();
};

} // namespace Quellor::Game
