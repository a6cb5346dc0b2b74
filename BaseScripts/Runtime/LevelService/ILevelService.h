#pragma once
// The level sequence and the player's place in it: the saved index of the next level to play.
#include <memory>

#include "BaseScripts/Runtime/LevelService/LevelConfig.h"
#include "BaseScripts/Runtime/LevelService/LevelServiceSettings.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace Tovane::BaseServices::LevelServices {

class ILevelService {
public:
    virtual ~ILevelService() = default;

    virtual LevelServiceSettings* Settings() const = 0;
    // The level loaded last, or null; its index, -1 when none.
    virtual std::shared_ptr<LevelConfig> ActiveLevelConfig() const = 0;
    virtual int ActiveLevelIndex() const = 0;
    // Raised with the level index once the level's load has finished.
    virtual Engine::Event<int>& OnLevelStarted() = 0;
    // Raised with the level index and whether it was won.
    virtual Engine::Event<int, bool>& OnLevelCompleted() = 0;

    virtual int GetCurrentLevelIndex() = 0;
    virtual std::shared_ptr<LevelConfig> GetCurrentLevelConfig() = 0;
    virtual Engine::Task<void> LoadLevel(int index) = 0;
    virtual Engine::Task<void> LoadNextLevel() = 0;
    virtual Engine::Task<void> UnloadLevel() = 0;
    virtual void LevelCompleted(bool isSuccessfull) = 0;
};

} // namespace Tovane::BaseServices::LevelServices
