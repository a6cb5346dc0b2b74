#pragma once
// The screen bar's potion tab: opens the potion screen, and marks a brewed potion waiting to be
// collected with a pulsing marker. The marks are refreshed when the tab starts and when its
// feature state changes, so a brew that finishes while the menu stays open is marked next visit.
#include "game/mainmenu/ScreenTabButton.h"

namespace Quellor::Game {

class MenuPotionButton : public ScreenTabButton {
public:
    // Set by the scene builder.
    Engine::Handle<Engine::GameObject> newNotification;

    void UpdateFeatureState() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RefreshMarks();
};

} // namespace Quellor::Game
