#pragma once
// The menu's play button. With a saved, unfinished run it shows that run's lives and bot wins,
// reads "Continue" and opens the continue window; otherwise it reads "Battle" and starts the
// player's current level. It reads the save once, when it starts.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/BaseButton.h"

namespace Quellor::Game {

class PlayButton : public BaseButton {
public:
    static constexpr const char* ContinueLabel = "Continue";
    static constexpr const char* BattleLabel = "Battle";

    // Set by the scene builder.
    Engine::Handle<Engine::RectTransform> continueGroup;
    Engine::Handle<Engine::Text> currentHealthText;
    Engine::Handle<Engine::Text> currentWinText;
    Engine::Handle<Engine::Text> buttonText;

    void Play();

    void Start() override;
};

} // namespace Quellor::Game
