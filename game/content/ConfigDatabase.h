#pragma once
// The game's config assets, loaded from the assets folder into typed records: stat entries,
// character definitions and their lists, the item catalogue, monster groups, campaign levels,
// features, the player-level curve, the hero collection's prices, the reward configurations, the
// expedition rewards, the chests' budgets and the recipe book. References between assets
// are by id and resolved at load. An asset that does not parse, has a wrong or unknown field or
// names an unknown id is refused whole, with its file and field in the log; what depends on it
// is then refused in turn, so nothing half-read is ever used.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/CampaignLevelConfig.h"
#include "game/content/ChestManagerConfig.h"
#include "game/content/CharacterData.h"
#include "game/content/CharacterDatas.h"
#include "game/content/CharacterSystemConfig.h"
#include "game/content/DailyNotificationsConfig.h"
#include "engine/json/AssetReader.h"
#include "game/content/FeatureConfig.h"
#include "game/content/GameCharacterData.h"
#include "game/content/ExpeditionRewardDatas.h"
#include "game/content/ItemDatas.h"
#include "game/content/MonsterRoundGroups.h"
#include "game/content/PlayerLevelData.h"
#include "game/content/RecipeData.h"
#include "game/content/RewardConfigs.h"
#include "game/content/PowerUpSettings.h"
#include "game/content/StatsData.h"

namespace Quellor::Game {

// The ability kinds live in the battle layer above this one; it installs the reader that makes them.
class BaseAbility;

class ConfigDatabase {
public:
    // Reads one ability asset (abilities/<id>.json, already open in `reader`) into a new ability of
    // the kind its "type" names; refuses it through the reader's Fail like any other field.
    using AbilityReader =
        std::function<std::shared_ptr<BaseAbility>(const std::string& id, Engine::AssetReader& reader, const ConfigDatabase& database)>;

    // The asset files, relative to the assets folder.
    static constexpr const char* StatsDataFile = "stats/StatsData.json";
    static constexpr const char* WholeCharacterDatasFile = "characters/WholeCharacterDatas.json";
    static constexpr const char* CharacterDatasFile = "characters/CharacterDatas.json";
    static constexpr const char* MonsterDatasFile = "characters/MonsterDatas.json";
    static constexpr const char* ItemDatasFile = "items/ItemDatas.json";
    static constexpr const char* MonsterRoundGroupsFile = "levels/MonsterRoundGroups.json";
    static constexpr const char* CampaignLevelsFile = "levels/CampaignLevels.json";
    static constexpr const char* FeatureConfigsFile = "progression/FeatureConfigs.json";
    static constexpr const char* PlayerLevelDataFile = "progression/PlayerLevelData.json";
    static constexpr const char* CharacterSystemFile = "progression/CharacterSystem.json";
    static constexpr const char* RewardConfigsFile = "progression/RewardConfigs.json";
    static constexpr const char* ExpeditionRewardDatasFile = "progression/ExpeditionRewardDatas.json";
    static constexpr const char* ChestManagerFile = "progression/ChestManager.json";
    static constexpr const char* RecipeDataFile = "progression/RecipeData.json";
    static constexpr const char* DailyNotificationsFile = "notifications/DailyNotifications.json";
    static constexpr const char* PowerUpSettingsFile = "powerups/PowerUpSettings.json";

    ConfigDatabase() = default;
    ConfigDatabase(const ConfigDatabase&) = delete;
    ConfigDatabase& operator=(const ConfigDatabase&) = delete;

    // Loads every asset from Engine::Paths::AssetsPath(), replacing what was loaded before.
    // False when any asset was refused; the reasons are in Errors() and the log.
    bool Load();
    // The game's database, loaded on first use.
    static const ConfigDatabase& Game();
    // Installed once by the layer that owns the ability kinds, before the first Load; without it
    // every ability asset is refused (and logged), and characters play without abilities.
    static void SetAbilityReader(AbilityReader reader);

    bool IsValid() const { return errors.empty(); }
    const std::vector<std::string>& Errors() const { return errors; }

    const StatsData& GetStatsData() const { return statsData; }
    // The collectable heroes, every definition, and the monsters of the hordes.
    const CharacterDatas& GetCharacterDatas() const { return characterDatas; }
    const CharacterDatas& GetWholeCharacterDatas() const { return wholeCharacterDatas; }
    const std::vector<const CharacterData*>& GetMonsterDatas() const { return monsterDatas; }
    const CharacterData* FindCharacter(std::string_view id) const;
    const CharacterData* FindMonster(std::string_view id) const;
    // Every loaded ability asset, and one by id (null when unknown or refused).
    const std::vector<const BaseAbility*>& GetAbilities() const { return abilityOrder; }
    const BaseAbility* FindAbility(std::string_view id) const;
    const ItemDatas& GetItemDatas() const { return itemDatas; }
    const MonsterRoundGroups* FindMonsterRoundGroups(std::string_view id) const;
    // In the order of the campaign list; the level service's level sets name them by id.
    const std::vector<std::shared_ptr<CampaignLevelConfig>>& GetCampaignLevels() const { return campaignLevels; }
    std::shared_ptr<CampaignLevelConfig> FindCampaignLevel(std::string_view id) const;
    // Registers every campaign level under its id with the level service's registry, so the level
    // settings can name them; the game calls it before the service locator starts.
    void RegisterCampaignLevels() const;
    const std::vector<const FeatureConfig*>& GetFeatureConfigs() const { return featureConfigOrder; }
    const PlayerLevelData& GetPlayerLevelData() const { return playerLevelData; }
    const CharacterSystemConfig& GetCharacterSystemConfig() const { return characterSystemConfig; }
    const RewardConfigs& GetRewardConfigs() const { return rewardConfigs; }
    // Rewards of heroes and ingredients name roster heroes and recipe-book ingredients.
    const ExpeditionRewardDatas& GetExpeditionRewardDatas() const { return expeditionRewardDatas; }
    const ChestManagerConfig& GetChestManagerConfig() const { return chestManagerConfig; }
    const RecipeData& GetRecipeData() const { return recipeData; }
    const DailyNotificationsConfig& GetDailyNotificationsConfig() const { return dailyNotificationsConfig; }
    const PowerUpSettings& GetPowerUpSettings() const { return powerUpSettings; }

    // Reads member `member` of `reader` as an enemy team: monsters of the hordes when
    // `monsters`, else roster heroes; each on its own cell of the enemy half (x 1..4, y 0,
    // z -2..1), wearing catalogue items.
    void LoadEnemyTeam(Engine::AssetReader& reader, std::string_view member, bool monsters, Engine::ListRule rule,
                       std::vector<GameCharacterData>& out) const;

private:
    void Clear();
    // Runs `load` for one asset file, recording and logging a refusal.
    template <class F>
    bool LoadAsset(const std::string& file, F&& load);
    void LoadCharacters();
    // Loads abilities/<id>.json for each id a definition names and links the definitions to them.
    void LoadAbilities();
    const BaseAbility* LoadAbility(const std::string& id);
    void LoadCampaignLevels();
    void LoadFeatureConfigs();
    void LoadRewards();
    // Refuses a reward of a hero outside the roster or an ingredient outside the recipe book.
    void CheckRewardTarget(Engine::AssetReader& reader, std::string_view member, std::size_t index,
                           const RewardData& reward) const;

    std::vector<std::string> errors;
    StatsData statsData;
    std::vector<std::unique_ptr<CharacterData>> characters;
    CharacterDatas characterDatas;
    CharacterDatas wholeCharacterDatas;
    std::vector<const CharacterData*> monsterDatas;
    // Shared pointers so that this layer can own abilities without seeing their kinds.
    std::map<std::string, std::shared_ptr<BaseAbility>, std::less<>> abilities;
    std::vector<const BaseAbility*> abilityOrder;
    ItemDatas itemDatas;
    std::map<std::string, std::unique_ptr<MonsterRoundGroups>, std::less<>> monsterRoundGroups;
    std::vector<std::shared_ptr<CampaignLevelConfig>> campaignLevels;
    std::vector<std::unique_ptr<FeatureConfig>> featureConfigs;
    std::vector<const FeatureConfig*> featureConfigOrder;
    PlayerLevelData playerLevelData;
    CharacterSystemConfig characterSystemConfig;
    RewardConfigs rewardConfigs;
    ExpeditionRewardDatas expeditionRewardDatas;
    ChestManagerConfig chestManagerConfig;
    RecipeData recipeData;
    DailyNotificationsConfig dailyNotificationsConfig;
    PowerUpSettings powerUpSettings;
};

} // namespace Quellor::Game
