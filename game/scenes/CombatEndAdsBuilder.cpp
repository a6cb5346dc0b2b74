/*
 * Builds the ad offer as a panel on the given screen: the section component and a canvas group sit
 * on the panel, and a button fills it. A click goes straight to the section's
 * OnWatchAdButtonClicked. The caller gets the section back hidden and has to show it.
 */
#include "game/scenes/CombatEndAdsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/expedition/CombatEndAdsSection.h"
#include "game/expedition/PanelWidgets.h"
#include "game/menu/BaseButton.h"

namespace Quellor::Game {

namespace {
using W = PanelWidgets;
const Engine::Color WatchColor{0.22f, 0.45f, 0.75f, 1};
} // namespace

CombatEndAdsSection& CombatEndAdsBuilder::Build(Engine::RectTransform& screen) {
    Engine::RectTransform& panel = W::Rect("AdsSection", &screen, {300, 90});
    panel.SetAnchoredPosition({0, -400});
    auto& section = panel.gameObject().AddComponent<CombatEndAdsSection>();
    section.canvasGroup = &panel.gameObject().AddComponent<Engine::CanvasGroup>();
    // Hidden twice over: the alpha is 0 here and the panel is switched off at the end, so
    // activating the panel alone still shows nothing until the alpha is raised too.
    section.canvasGroup->alpha = 0;

    Engine::RectTransform& button = W::Fill("WatchButton", panel);
    auto& image = button.gameObject().AddComponent<Engine::Image>();
    image.SetColor(WatchColor);
    image.raycastTarget = true;
    auto& engineButton = button.gameObject().AddComponent<Engine::Button>();
    button.gameObject().AddComponent<BaseButton>().buttonId = "combat_end_watch_ad";
    W::Label("Label", W::Fill("Text", button), 32, W::TextColor, Engine::TextAnchor::MiddleCenter).SetText(WatchLabel);
    engineButton.onClick.AddListener(section, [&section] { section.OnWatchAdButtonClicked(); });
    panel.gameObject().SetActive(false);
    return section;
}

} // namespace Quellor::Game
