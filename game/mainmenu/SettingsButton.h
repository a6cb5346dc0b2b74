#pragma once
// The menu's settings button: a click opens the settings window.
#include "game/menu/BaseButton.h"

namespace Quellor::Game {

class SettingsButton : public BaseButton {
public:
    void OnSettingsButtonCLicked();

    void Start() override;
};

} // namespace Quellor::Game
