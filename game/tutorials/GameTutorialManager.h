#pragma once
// Decides which in-run tutorial runs: every half second of the shop phase it starts, when none is
// running, the one that can start with the lowest index, and it records each completed tutorial
// for good in "game_tutorials", so every tutorial is shown once per player. A battle scene component.
#include <memory>
#include <vector>

#include "engine/core/SingletonComponent.h"

namespace Quellor::Game {

class BaseGameTutorial;

class GameTutorialManager : public Engine::SingletonComponent<GameTutorialManager, Engine::SingletonSetIn::Start> {
public:
    static constexpr float CheckSeconds = 0.5f;

    // The tutorial assets, in priority order for equal indexes.
    std::vector<std::shared_ptr<const BaseGameTutorial>> gameTutorials;

    bool IsTutorialActive() const { return activeTutorial != nullptr; }
    BaseGameTutorial* ActiveTutorial() const { return activeTutorial; }
    const std::vector<std::unique_ptr<BaseGameTutorial>>& Copies() const { return copyGameTutorials; }

    // Waits while the video tutorial window is open.
    void CheckAndStartTutorials();
    static bool IsVideoTutorialOpen();
    // From the tutorial's own completion; one that is not the running tutorial is ignored.
    void OnTutorialCompleted(BaseGameTutorial* tutorial);

    void Start() override;
    void OnDestroy() override;

private:
    std::vector<std::unique_ptr<BaseGameTutorial>> copyGameTutorials;
    BaseGameTutorial* activeTutorial = nullptr;
};

} // namespace Quellor::Game
