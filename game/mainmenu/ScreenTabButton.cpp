#include "game/mainmenu/ScreenTabButton.h"

#include "engine/core/World.h"
#include "game/mainmenu/TabPanelUI.h"

namespace Quellor::Game {

void ScreenTabButton::Start() {
    FeatureButton::Start();
    menuUIController = Engine::FindObjectOfType<MenuUIController>();
    // Whatever switched the screen (this bar, a card, a chest), the bar shows where the menu is.
    if (MenuUIController* menu = menuUIController.Get())
        screenChanged = menu->AfterScreenChanged.Subscribe([this](MenuUIController::ScreenType type) {
            if (type == screenType) MarkActive();
        });
}

void ScreenTabButton::MarkActive() {
    if (TabPanelUI* panel = tabPanel.Get()) panel->OnTabButtonClick(this);
}

void ScreenTabButton::BaseOnClick() {
    FeatureButton::BaseOnClick();
    if (MenuUIController* menu = menuUIController.Get()) menu->SwitchScreen(screenType).Forget(*menu);
}

} // namespace Quellor::Game
