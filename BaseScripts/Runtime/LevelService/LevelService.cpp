#include "BaseScripts/Runtime/LevelService/LevelService.h"

#include <algorithm>

#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "engine/core/Log.h"

namespace Tovane::BaseServices::LevelServices {

LevelService::LevelService(LevelServiceSettings* s, SaveServices::ISaveService* saveService, bool debugLogOn)
    : settings(s), saves(saveService), debugLog(debugLogOn) {
    saves->CreateTypeData<LevelServiceEntity>("levelServiceData");
    saves->CreateTypeData<PlayHistoryEntity>("playHistoryData");
    ClampSavedIndex();
}

void LevelService::ClampSavedIndex() {
    auto entity = LevelEntity();
    if (!entity) return;
    const int saved = entity->currentLevelIndex;
    const int clamped = std::clamp(saved, 0, MaxLevelIndex);
    if (clamped == saved) return;
    // Kept in memory only: the file changes with the next level won, never on a guess.
    entity->currentLevelIndex = clamped;
    Engine::Log::Warning("[LevelService] Saved value levelServiceData.currentLevelIndex " + std::to_string(saved) +
                         " is outside 0.." + std::to_string(MaxLevelIndex) + "; using " + std::to_string(clamped));
}

std::shared_ptr<LevelServiceEntity> LevelService::LevelEntity() const {
    return saves->GetTypeData<LevelServiceEntity>();
}

int LevelService::GetCurrentLevelIndex() {
    auto entity = LevelEntity();
    return entity ? entity->currentLevelIndex : 0;
}

std::shared_ptr<LevelConfig> LevelService::GetCurrentLevelConfig() {
    return settings->GetLevelConfig(currentSetId, GetCurrentLevelIndex());
}

Engine::Task<void> LevelService::LoadLevel(int index) {
    std::shared_ptr<LevelConfig> level = settings->GetLevelConfig(currentSetId, index);
    if (!level) {
        const int count = settings->LevelCount(currentSetId);
        if (count > 0 && index >= count) {
            // Every level of the campaign is won and the set does not replay its last one.
            Engine::Log::Warning("[LevelService] Level " + std::to_string(index) + " not found: all " +
                                 std::to_string(count) +
                                 " levels of the set are completed and it does not replay the last one");
        } else if (debugLog) {
            Engine::Log::Debug("[LevelService] Level " + std::to_string(index) + " not found");
        }
        co_return;
    }
    activeLevelConfig = level;
    activeLevelIndex = index;
    const auto watch = life.Watch();
    auto load = level->LoadLevel();
    co_await load;
    if (!watch.IsAlive()) co_return;
    onLevelStarted.Raise(index);
}

Engine::Task<void> LevelService::LoadNextLevel() {
    auto load = LoadLevel(GetCurrentLevelIndex());
    co_await load;
}

Engine::Task<void> LevelService::UnloadLevel() {
    if (!activeLevelConfig) co_return;
    const auto watch = life.Watch();
    auto unload = activeLevelConfig->UnloadLevel();
    co_await unload;
    if (!watch.IsAlive()) co_return;
    activeLevelConfig = nullptr;
    activeLevelIndex = -1;
}

void LevelService::LevelCompleted(bool isSuccessfull) {
    if (auto entity = LevelEntity(); entity && isSuccessfull && activeLevelIndex == entity->currentLevelIndex) {
        entity->currentLevelIndex = std::min(activeLevelIndex, MaxLevelIndex - 1) + 1;
        saves->SetTypeData(entity);
    }
    if (auto history = saves->GetTypeData<PlayHistoryEntity>()) {
        history->playHistory.push_back({activeLevelIndex, isSuccessfull});
        saves->SetTypeDataAsync(history).Forget();
    }
    onLevelCompleted.Raise(activeLevelIndex, isSuccessfull);
}

} // namespace Tovane::BaseServices::LevelServices
