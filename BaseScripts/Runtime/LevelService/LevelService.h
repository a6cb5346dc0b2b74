#pragma once
// The level service: loads levels of the "default" set by index, advances the saved index on a
// win of the level at that index, and records every finished level in the play history.
#include <memory>
#include <string>

#include "BaseScripts/Runtime/BaseService.h"
#include "BaseScripts/Runtime/LevelService/ILevelService.h"
#include "BaseScripts/Runtime/LevelService/LevelServiceEntity.h"
#include "BaseScripts/Runtime/LevelService/PlayHistoryEntity.h"
#include "engine/core/LifetimeToken.h"

namespace Tovane::BaseServices::SaveServices {
class ISaveService;
}

namespace Tovane::BaseServices::LevelServices {

class LevelService : public BaseService, public ILevelService {
public:
    // Registers and loads "levelServiceData" and "playHistoryData" through `saves`, which must
    // outlive the service; `debugLog` is the locator's switch of the progress lines.
    LevelService(LevelServiceSettings* settings, SaveServices::ISaveService* saves, bool debugLog);

    LevelServiceSettings* Settings() const override { return settings; }
    std::shared_ptr<LevelConfig> ActiveLevelConfig() const override { return activeLevelConfig; }
    int ActiveLevelIndex() const override { return activeLevelIndex; }
    Engine::Event<int>& OnLevelStarted() override { return onLevelStarted; }
    Engine::Event<int, bool>& OnLevelCompleted() override { return onLevelCompleted; }

    int GetCurrentLevelIndex() override;
    std::shared_ptr<LevelConfig> GetCurrentLevelConfig() override;
    Engine::Task<void> LoadLevel(int index) override;
    Engine::Task<void> LoadNextLevel() override;
    Engine::Task<void> UnloadLevel() override;
    void LevelCompleted(bool isSuccessfull) override;

private:
    // A saved index outside what the game can produce is clamped, with a warning naming it. Replaying
    // the last level keeps counting, so the top is far past any campaign rather than its length.
    static constexpr int MaxLevelIndex = 1000000;
    void ClampSavedIndex();
    std::shared_ptr<LevelServiceEntity> LevelEntity() const;
    std::shared_ptr<PlayHistoryEntity> HistoryEntity() const;

    LevelServiceSettings* settings;
    SaveServices::ISaveService* saves;
    bool debugLog;
    std::shared_ptr<LevelConfig> activeLevelConfig;
    int activeLevelIndex = -1;
    // The set in use; never changed.
    std::string currentSetId = "default";
    Engine::Event<int> onLevelStarted;
    Engine::Event<int, bool> onLevelCompleted;
    Engine::LifetimeToken life;
};

} // namespace Tovane::BaseServices::LevelServices
