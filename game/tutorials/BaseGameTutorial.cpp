#include "game/tutorials/BaseGameTutorial.h"

#include "engine/core/Log.h"
#include "game/tutorials/GameTutorialManager.h"

namespace Quellor::Game {

void BaseGameTutorial::OnTutorialCompleted() {
    Engine::Log::Info("Tutorial " + TutorialId + " completed.");
    if (GameTutorialManager* manager = GameTutorialManager::Instance()) manager->OnTutorialCompleted(this);
}

} // namespace Quellor::Game
