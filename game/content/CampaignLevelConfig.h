#pragma once
// The level asset of one campaign level: what the level service loads when the player starts or
// continues a run. Loading it opens the battle scene; its data is the level's CampaignLevelData.
#include "BaseScripts/Runtime/LevelService/LevelConfig.h"
#include "game/content/CampaignLevelData.h"

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

class ConfigDatabase;

class CampaignLevelConfig : public Tovane::BaseServices::LevelServices::LevelConfig {
public:
    Quellor::Game::CampaignLevelData LevelData;

    Tovane::BaseServices::LevelServices::LevelData* GetLevelData() override { return &LevelData; }
    // Awaits the scene service's game scene load; a failed load faults the task.
    Engine::Task<void> LoadLevel() override;
    // Awaits the scene service's menu scene load.
    Engine::Task<void> UnloadLevel() override;

    // Reads {"LevelData": {...}}.
    static void Load(Engine::AssetReader& reader, CampaignLevelConfig& out, const ConfigDatabase& database);
};

} // namespace Quellor::Game
