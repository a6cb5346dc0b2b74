#pragma once
// One selectable player icon of the player name window: a click makes it the profile's icon,
// and its frame shows while it is the chosen one.
#include <string>

#include "engine/ui/Image.h"
#include "game/menu/BaseButton.h"

namespace Quellor::Game {

class PlayerIconSlot : public BaseButton {
public:
    // Set by the slot's template.
    Engine::Handle<Engine::Image> selectedFrame;
    Engine::Handle<Engine::Image> icon;

    const std::string& IconId() const { return iconId; }

    // Shows the icon of that id and the frame when the profile wears it.
    void Init(const std::string& id);
    void BaseOnClick() override;

private:
    void UpdateFrame();

    std::string iconId;
};

} // namespace Quellor::Game
