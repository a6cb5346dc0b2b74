#pragma once
// The screen bar's heroes button: opens the heroes screen once the Heroes feature is unlocked,
// marks newly found heroes with a pulsing marker, and shows the tap hand while the player could
// level up a hero but never has.
#include "game/mainmenu/ScreenTabButton.h"

class CardsMenuButton : public Quellor::Game::ScreenTabButton {
public:
    // Set by the scene builder.
    Engine::Handle<Engine::GameObject> newNotification;

    CardsMenuButton() { screenType = Quellor::Game::MenuUIController::ScreenType::Character; }

    void UpdateFeatureState() override;
    void BaseOnClick() override;
    void OnEnable() override;
    void OnDestroy() override;
};
