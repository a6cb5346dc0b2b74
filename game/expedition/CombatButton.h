#pragma once
// The shop's combat button: its click is reported like every button's, with the monster-round
// start sound in a monster round and its own click sound otherwise. The switch to combat is the
// shop's handler on the same button.
#include "game/menu/BaseButton.h"

namespace Quellor::Game {

class CombatButton : public BaseButton {
public:
    // Set by the scene builder; may be empty.
    Tovane::BaseServices::Audio::SoundFileObject* monsterCombatStartSound = nullptr;

    void BaseOnClick() override;
};

} // namespace Quellor::Game
