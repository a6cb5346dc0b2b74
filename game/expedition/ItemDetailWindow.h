#pragma once
// The item detail window ("item_detail_window"): one item's tooltip in a popup across the top of
// the screen. The shop opens it while an item offer is held.
#include "BaseScripts/Runtime/WindowService/Window.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/expedition/ItemTooltip.h"

namespace Quellor::Game {

class ItemDetailWindow : public Tovane::BaseServices::Windows::Window {
public:
    static constexpr const char* WindowId = "item_detail_window";
    // Side insets of the frame on a desktop (a share of the screen width) and on handhelds.
    static constexpr float DesktopPaddingShare = 0.5f;
    static constexpr float DefaultPadding = 25.0f;

    // Set by the template.
    Engine::Handle<ItemTooltip> itemTooltip;
    Engine::Handle<Engine::RectTransform> parentRect;

    ItemTooltip* GetItemTooltip() const { return itemTooltip.Get(); }

    // The window's show, then the frame's side insets.
    void Show() override;
    using Window::Show;
};

} // namespace Quellor::Game
