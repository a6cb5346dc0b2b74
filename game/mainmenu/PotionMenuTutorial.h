#pragma once
// The potion screen's first-visit lesson: tops the player up to two of the first recipe's
// ingredient and points at the ingredient slots until a recipe stands in the cauldron. It runs
// once; leaving the screen before it ends starts it again on the next visit.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Quellor::Game {

class PotionScreenController;

class PotionMenuTutorial : public Engine::Component {
public:
    // Set by the screen's builder: the id of the ingredient the lesson hands out.
    std::string tutorialIngredientId;
    Engine::Handle<PotionScreenController> screen;

    bool IsTutorialCompleted() const { return isTutorialCompleted; }
    bool IsTutorialStarted() const { return isTutorialStarted; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    Engine::Task<void> StartTutorial(Engine::CancellationToken token);
    void ShowHands(bool shown);

    // Longer than a button's retries for a hand from the pool.
    static constexpr int HandCheckFrames = 10;

    bool isTutorialCompleted = false;
    int framesSinceHandCheck = 0;
    bool isTutorialStarted = false;
    std::unique_ptr<Engine::CancellationTokenSource> startCancellation;
};

} // namespace Quellor::Game
