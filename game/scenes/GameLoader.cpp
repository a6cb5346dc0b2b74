#include "game/scenes/GameLoader.h"

#include "engine/core/Log.h"
#include "game/online/AuthService.h"
#include "game/online/CloudManager.h"
#include "game/progression/NotificationSystem.h"

namespace Quellor::Game {

void GameLoader::Start() { StartUp().Forget(*this); }

Engine::Task<> GameLoader::StartUp() {
    // The notification set-up runs beside the sign-in, owned by this loader.
    if (NotificationSystem* notifications = NotificationSystem::Instance())
        notifications->Initialize().Forget(*this);
    else
        Engine::Log::Error("GameLoader: no NotificationSystem in the open scenes; notifications are not set up");

    CloudManager* cloud = CloudManager::Instance();
    if (cloud != nullptr)
        co_await cloud->Init();
    else
        Engine::Log::Error("GameLoader: no CloudManager in the open scenes; the cloud check is skipped");
    // Whatever the check reported: a failed check is only logged.
    co_await AuthService::Auth().LoginAsGuest();
}

} // namespace Quellor::Game
