#pragma once
// Marks the active tab of a row of tab buttons: the clicked one gets the active sprite, every
// other the passive one.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Quellor::Game {

class BaseButton;

class TabPanelUI : public Engine::Component {
public:
    // Set by the scene builder.
    std::vector<Engine::Handle<BaseButton>> tabs;
    std::string activeTabSprite;
    std::string passiveTabSprite;

    void OnTabButtonClick(BaseButton* baseButton);
};

} // namespace Quellor::Game
