#pragma once
// A button of the menu's screen bar: switches the menu to its screen, and marks itself as the
// active tab of its row. Locked until its feature opens, when it has one.
#include "engine/events/Subscription.h"
#include "game/mainmenu/MenuUIController.h"
#include "game/menu/FeatureButton.h"

namespace Quellor::Game {

class TabPanelUI;

class ScreenTabButton : public FeatureButton {
public:
    // Set by the scene builder.
    MenuUIController::ScreenType screenType = MenuUIController::ScreenType::Main;
    Engine::Handle<TabPanelUI> tabPanel;

    void BaseOnClick() override;
    void Start() override;

protected:
    // Found when the button starts.
    Engine::Handle<MenuUIController> menuUIController;
    void MarkActive();

private:
    Engine::Subscription screenChanged;
};

} // namespace Quellor::Game
