#pragma once
// A feature button that opens a popup window by id, once only while that window is open. A click
// first reports itself and plays its sound, then opens the window.
#include <string>

#include "game/menu/FeatureButton.h"

namespace Quellor::Game {

class OpenWindowButton : public FeatureButton {
public:
    // Set by the scene builder: the window service id of the window to open.
    std::string windowId;

    const std::string& WindowId() const { return windowId; }
    virtual void OnButtonClick();

    void Start() override;
};

} // namespace Quellor::Game
