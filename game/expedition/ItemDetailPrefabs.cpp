/*
 * Builds the item detail window in code and registers the builder under the template's name. The
 * builder nests a top panel in a full-screen root, places a tooltip view inside it and hands both
 * to the window component.
 */
#include "game/expedition/ItemDetailPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/expedition/ItemDetailWindow.h"
#include "game/expedition/ItemTooltip.h"
#include "game/expedition/PanelWidgets.h"
#include "game/expedition/TooltipPrefabs.h"

namespace Quellor::Game {

namespace {

using Engine::GameObject;
using Engine::Transform;
using W = PanelWidgets;

GameObject& BuildWindow(Transform* parent) {
    Engine::RectTransform& root = W::Rect(ItemDetailPrefabs::WindowTemplate, parent);
    root.SetAnchors({0, 0}, {1, 1});
    // With the anchors on opposite corners, a zero size delta makes the root exactly as large as
    // its parent.
    root.SetSizeDelta({0, 0});
    root.gameObject().AddComponent<Engine::CanvasGroup>();
    auto& window = root.gameObject().AddComponent<ItemDetailWindow>();

    // Across the top, as tall as the tooltip; the window's show gives it its side insets.
    Engine::RectTransform& frame = W::Rect("Frame", &root);
    frame.SetAnchors({0, 1}, {1, 1});
    // The pivot on the top edge makes the offset of -16 a gap above the panel, and lets a change
    // of height extend it downwards.
    frame.SetPivot({0.5f, 1});
    frame.SetAnchoredPosition({0, -16});
    frame.SetSizeDelta({0, 200});
    frame.gameObject().AddComponent<Engine::Image>().SetColor(W::PanelColor);
    W::Column(frame.gameObject(), 8, 12, true);
    window.parentRect = &frame;

    // If the view is not registered, the window is still built, but with an empty tooltip
    // reference.
    if (const Engine::PrefabRef view = Engine::Prefabs::Find(TooltipPrefabs::ItemTooltipView))
        window.itemTooltip = view->Instantiate(&frame).GetComponent<ItemTooltip>();
    return root.gameObject();
}

} // namespace

void ItemDetailPrefabs::Register() { Engine::Prefabs::Register(WindowTemplate, BuildWindow); }

} // namespace Quellor::Game
