#pragma once
// One scripted tutorial of the battle scene's shop phase. The manager copies each tutorial when it
// starts and keeps every run-time state in its copy; the asset itself is never changed.
#include <memory>
#include <string>

namespace Quellor::Game {

class BaseGameTutorial {
public:
    std::string TutorialId;
    int TutorialIndex = 0;

    virtual ~BaseGameTutorial() = default;
    // A fresh copy of the asset to run.
    virtual std::unique_ptr<BaseGameTutorial> Clone() const = 0;

    virtual bool IsTutorialActive() const = 0;
    virtual bool CanStartTutorial() const = 0;
    virtual void StartTutorial() = 0;
    // Reports the completion to the manager; overrides call it first, then tidy up.
    virtual void OnTutorialCompleted();
};

} // namespace Quellor::Game
