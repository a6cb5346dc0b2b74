/*
 * Opens and closes the scenes around a campaign level and reads the level's data from its asset.
 * Both scene changes look up the scene service at the time of the call and wait for it to finish,
 * so the returned task completes only after the scene service's own task has.
 */
#include "game/content/CampaignLevelConfig.h"

#include <stdexcept>

#include "BaseScripts/Runtime/SceneService/ISceneService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/json/AssetReader.h"

namespace Quellor::Game {

namespace {

using Tovane::BaseServices::TovaneServices;

} // namespace

Engine::Task<void> CampaignLevelConfig::LoadLevel() {
    auto* scenes = TovaneServices::SceneService();
    if (scenes == nullptr) throw std::runtime_error("CampaignLevelConfig.LoadLevel: no scene service");
    co_await scenes->LoadGameScene();
}

Engine::Task<void> CampaignLevelConfig::UnloadLevel() {
    auto* scenes = TovaneServices::SceneService();
    if (scenes == nullptr) throw std::runtime_error("CampaignLevelConfig.UnloadLevel: no scene service");
    co_await scenes->LoadMenuScene();
}

void CampaignLevelConfig::Load(Engine::AssetReader& reader, CampaignLevelConfig& out, const ConfigDatabase& database) {
    // Fills the member in place, which is the object GetLevelData points to.
    reader.Object("LevelData", [&](Engine::AssetReader& data) { CampaignLevelData::Load(data, out.LevelData, database); });
}

} // namespace Quellor::Game
