/*
 * Fills the database from its asset files and answers lookups by id. Load empties everything, then
 * reads the assets in an order that puts each one after those it refers to. LoadAsset handles
 * every file: a refusal is added to errors and logged, and loading goes on with the next asset.
 * Records are built in locals and moved into the members at the end of a read, so a refusal during
 * the read leaves the member as Clear left it.
 */
#include "game/content/ConfigDatabase.h"
#include "engine/platform/AssetFiles.h"

#include <algorithm>

#include "BaseScripts/Runtime/LevelService/LevelConfigRegistry.h"
#include "engine/core/Log.h"

namespace Quellor::Game {

namespace {

const CharacterData* FindIn(const std::vector<const CharacterData*>& list, std::string_view id) {
    for (const CharacterData* data : list)
        if (data->id == id) return data;
    return nullptr;
}

// Both ends of each range count, which gives 4 by 4 = 16 cells. For example (4, 0, -2) passes,
// while (4, 0, 2) and (0, 0, 0) do not.
bool IsEnemyCell(const Engine::Vector3Int& cell) {
    return cell.x >= 1 && cell.x <= 4 && cell.y == 0 && cell.z >= -2 && cell.z <= 1;
}

// A function-local slot, so that an installer running during static initialisation finds it built.
ConfigDatabase::AbilityReader& InstalledAbilityReader() {
    static ConfigDatabase::AbilityReader reader;
    return reader;
}

} // namespace

void ConfigDatabase::SetAbilityReader(AbilityReader reader) { InstalledAbilityReader() = std::move(reader); }

template <class F>
bool ConfigDatabase::LoadAsset(const std::string& file, F&& load) {
    // The error text is local to each call because calls nest: the character and campaign lists
    // load further files from inside their own callback.
    std::string error;
    if (Engine::AssetFiles::ReadStrict(file, load, error)) return true;
    errors.push_back(error);
    Engine::Log::Error("Config asset refused: " + error);
    return false;
}

// Drops the owned records together with the lists that point to them. Raw pointers handed out
// before a reload, such as those from GetMonsterDatas or GetFeatureConfigs, must not be used
// afterwards. Any new member filled by Load needs a line here, or a refused asset would leave the
// previous load's data in place.
void ConfigDatabase::Clear() {
    errors.clear();
    statsData = {};
    characters.clear();
    characterDatas = {};
    wholeCharacterDatas = {};
    monsterDatas.clear();
    abilities.clear();
    abilityOrder.clear();
    itemDatas = {};
    monsterRoundGroups.clear();
    campaignLevels.clear();
    featureConfigs.clear();
    featureConfigOrder.clear();
    playerLevelData = {};
    characterSystemConfig = {};
    rewardConfigs = {};
    expeditionRewardDatas = {};
    chestManagerConfig = {};
    recipeData = {};
    dailyNotificationsConfig = {};
    powerUpSettings = {};
}

bool ConfigDatabase::Load() {
    Clear();
    // Each asset is read into a fresh record and only kept once it has been read whole.
    LoadAsset(StatsDataFile, [&](Engine::AssetReader& reader) {
        StatsData loaded;
        StatsData::Load(reader, loaded);
        statsData = std::move(loaded);
    });
    // Characters come early because the roster and monster lists are consulted by enemy teams, the
    // starting heroes and the reward checks. Abilities follow at once, since their ids come from
    // the character definitions.
    LoadCharacters();
    LoadAbilities();
    // Items are loaded before anything that reads an enemy team, because LoadEnemyTeam checks each
    // worn item against this catalogue.
    LoadAsset(ItemDatasFile, [&](Engine::AssetReader& reader) {
        ItemDatas loaded;
        ItemDatas::Load(reader, loaded);
        itemDatas = std::move(loaded);
    });
    LoadAsset(MonsterRoundGroupsFile, [&](Engine::AssetReader& reader) {
        std::map<std::string, std::unique_ptr<MonsterRoundGroups>, std::less<>> loaded;
        const Engine::Json& json = reader.Document();
        if (json.empty()) reader.Fail("", "names no monster round groups");
        // The document is one object whose keys are the group ids, so the id is taken from the key
        // and not from a field inside the entry.
        for (auto it = json.begin(); it != json.end(); ++it) {
            auto groups = std::make_unique<MonsterRoundGroups>();
            groups->id = it.key();
            reader.Object(it.key(), [&](Engine::AssetReader& entry) { MonsterRoundGroups::Load(entry, *groups, *this); });
            loaded.emplace(it.key(), std::move(groups));
        }
        monsterRoundGroups = std::move(loaded);
    });
    LoadCampaignLevels();
    LoadFeatureConfigs();
    LoadAsset(PlayerLevelDataFile, [&](Engine::AssetReader& reader) {
        PlayerLevelData loaded;
        PlayerLevelData::Load(reader, loaded);
        playerLevelData = std::move(loaded);
    });
    LoadAsset(CharacterSystemFile, [&](Engine::AssetReader& reader) {
        CharacterSystemConfig loaded;
        CharacterSystemConfig::Load(reader, loaded, *this);
        characterSystemConfig = std::move(loaded);
    });
    // Needs the roster from LoadCharacters, as rewards that give a hero are checked against it.
    LoadRewards();
    LoadAsset(DailyNotificationsFile, [&](Engine::AssetReader& reader) {
        DailyNotificationsConfig loaded;
        DailyNotificationsConfig::Load(reader, loaded);
        dailyNotificationsConfig = std::move(loaded);
    });
    LoadAsset(PowerUpSettingsFile, [&](Engine::AssetReader& reader) {
        PowerUpSettings loaded;
        PowerUpSettings::Load(reader, loaded);
        powerUpSettings = std::move(loaded);
    });
    // One refused asset is enough for false, yet the assets that were read stay available.
    return errors.empty();
}

const ConfigDatabase& ConfigDatabase::Game() {
    static ConfigDatabase database;
    // A static initialiser runs once, even when several threads arrive together, so the assets are
    // read a single time. The result of Load is ignored: callers get the database even when assets
    // were refused and can ask IsValid or Errors.
    static const bool loaded = [] {
        database.Load();
        return true;
    }();
    (void)loaded;
    return database;
}

void ConfigDatabase::LoadCharacters() {
    // Every definition is named by the list of all characters and lives in characters/<id>.json.
    LoadAsset(WholeCharacterDatasFile, [&](Engine::AssetReader& reader) {
        std::vector<std::string> ids;
        const Engine::Json& json = reader.Document();
        // This pass only collects ids to find the files, so a missing list or an entry that is not
        // text is passed over without a report. The list is read again through
        // CharacterDatas::Load below.
        if (const auto it = json.find("Characters"); it != json.end() && it->is_array())
            for (const auto& id : *it)
                if (id.is_string()) ids.push_back(id.get<std::string>());
        std::vector<std::unique_ptr<CharacterData>> loaded;
        for (const std::string& id : ids) {
            // An id already loaded is not read a second time: for the ids a, b, a the file of a is
            // opened once.
            if (std::any_of(loaded.begin(), loaded.end(), [&](const auto& data) { return data->id == id; })) continue;
            const std::string file = "characters/" + id + ".json";
            auto data = std::make_unique<CharacterData>();
            const bool ok = LoadAsset(file, [&](Engine::AssetReader& definition) {
                CharacterData::Load(definition, *data);
                // Files are found by the listed id but lookups compare data->id, so a mismatch
                // would make the definition unreachable under its listed name.
                if (data->id != id)
                    definition.Fail("id", "is '" + data->id + "' but the file is named for '" + id + "'");
            });
            // A refused definition is left out and the others still load. Its id then gives null
            // in the lookup passed to CharacterDatas::Load.
            if (ok) loaded.push_back(std::move(data));
        }
        CharacterDatas whole;
        CharacterDatas::Load(reader, whole, [&](const std::string& id) -> const CharacterData* {
            for (const auto& data : loaded)
                if (data->id == id) return data.get();
            return nullptr;
        });
        // Moving the vector moves the unique pointers, not the records, so the addresses handed to
        // CharacterDatas::Load stay valid.
        characters = std::move(loaded);
        wholeCharacterDatas = std::move(whole);
    });
    // The roster and the monster list resolve their ids through wholeCharacterDatas, so both must
    // be read after it is filled. If that list was refused, their ids have nothing to resolve to.
    LoadAsset(CharacterDatasFile, [&](Engine::AssetReader& reader) {
        CharacterDatas roster;
        CharacterDatas::Load(reader, roster, [&](const std::string& id) { return wholeCharacterDatas.FindById(id); });
        characterDatas = std::move(roster);
    });
    LoadAsset(MonsterDatasFile, [&](Engine::AssetReader& reader) {
        std::vector<std::string> ids;
        reader.Required("monsterDatas", ids, Engine::ListRule::NonEmpty);
        std::vector<const CharacterData*> monsters;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const CharacterData* data = wholeCharacterDatas.FindById(ids[i]);
            if (data == nullptr) reader.FailAt("monsterDatas", i, "unknown character id '" + ids[i] + "'");
            // Only the monsters accepted so far are searched, so the later of two equal ids is the
            // one reported: for a, b, a that is index 2.
            if (FindIn(monsters, ids[i]) != nullptr)
                reader.FailAt("monsterDatas", i, "'" + ids[i] + "' is listed twice");
            monsters.push_back(data);
        }
        monsterDatas = std::move(monsters);
    });
}

void ConfigDatabase::LoadCampaignLevels() {
    // The campaign is refused whole when one level is: dropping a level would shift the saved
    // level index onto a different level.
    LoadAsset(CampaignLevelsFile, [&](Engine::AssetReader& reader) {
        std::vector<std::string> ids;
        reader.Required("levels", ids, Engine::ListRule::NonEmpty);
        std::vector<std::shared_ptr<CampaignLevelConfig>> loaded;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (std::any_of(loaded.begin(), loaded.end(), [&](const auto& l) { return l->LevelData.Id == ids[i]; }))
                reader.FailAt("levels", i, "level '" + ids[i] + "' is listed twice");
            auto level = std::make_shared<CampaignLevelConfig>();
            const bool ok = LoadAsset("levels/" + ids[i] + ".json", [&](Engine::AssetReader& levelReader) {
                CampaignLevelConfig::Load(levelReader, *level, *this);
                if (level->LevelData.Id != ids[i])
                    levelReader.Fail("LevelData.Id",
                                     "is '" + level->LevelData.Id + "' but the file is named for '" + ids[i] + "'");
            });
            // The nested call has already recorded why the level failed. Failing here adds a
            // second error, for the campaign list, and gives up the levels collected so far.
            if (!ok) reader.FailAt("levels", i, "level '" + ids[i] + "' was refused");
            loaded.push_back(std::move(level));
        }
        campaignLevels = std::move(loaded);
    });
}

void ConfigDatabase::LoadFeatureConfigs() {
    LoadAsset(FeatureConfigsFile, [&](Engine::AssetReader& reader) {
        std::vector<std::unique_ptr<FeatureConfig>> loaded;
        reader.Objects("featureConfigs", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& entry, std::size_t index) {
            auto config = std::make_unique<FeatureConfig>();
            FeatureConfig::Load(entry, *config);
            if (std::any_of(loaded.begin(), loaded.end(),
                            [&](const auto& c) { return c->featureId == config->featureId; }))
                reader.FailAt("featureConfigs", index, "feature id '" + config->featureId + "' is used twice");
            loaded.push_back(std::move(config));
        });
        featureConfigs = std::move(loaded);
        // This second list gives callers read-only pointers in file order while featureConfigs
        // keeps ownership. It is filled after the move and appends only, relying on Clear to have
        // emptied it.
        for (const auto& config : featureConfigs) featureConfigOrder.push_back(config.get());
    });
}

void ConfigDatabase::LoadRewards() {
    // The recipe book and the reward configurations must be in place before the expedition
    // rewards, which are checked against both.
    LoadAsset(RecipeDataFile, [&](Engine::AssetReader& reader) {
        RecipeData loaded;
        RecipeData::Load(reader, loaded);
        recipeData = std::move(loaded);
    });
    LoadAsset(RewardConfigsFile, [&](Engine::AssetReader& reader) {
        RewardConfigs loaded;
        RewardConfigs::Load(reader, loaded);
        rewardConfigs = std::move(loaded);
    });
    LoadAsset(ChestManagerFile, [&](Engine::AssetReader& reader) {
        ChestManagerConfig loaded;
        ChestManagerConfig::Load(reader, loaded);
        chestManagerConfig = std::move(loaded);
    });
    LoadAsset(ExpeditionRewardDatasFile, [&](Engine::AssetReader& reader) {
        ExpeditionRewardDatas loaded;
        ExpeditionRewardDatas::Load(reader, loaded, rewardConfigs);
        // The index passed on is that of the level, not of the reward within it: a bad second
        // reward in entry 3 is reported at index 3. The chest loop below works the same way.
        for (std::size_t level = 0; level < loaded.expeditionRewardsList.size(); ++level)
            for (const RewardData& reward : loaded.expeditionRewardsList[level].expeditionRewards)
                CheckRewardTarget(reader, "expeditionRewardsList", level, reward);
        for (std::size_t chest = 0; chest < loaded.expeditionChestRewards.size(); ++chest)
            for (const RewardData& reward : loaded.expeditionChestRewards[chest].rewards)
                CheckRewardTarget(reader, "expeditionChestRewards", chest, reward);
        expeditionRewardDatas = std::move(loaded);
    });
}

void ConfigDatabase::CheckRewardTarget(Engine::AssetReader& reader, std::string_view member, std::size_t index,
                                       const RewardData& reward) const {
    const std::string target = reward.InstanceId.value_or("");
    // Only these two kinds of reward name a target that can be checked here; any other RewardId
    // passes through unchanged.
    if (reward.RewardId == "character" && characterDatas.FindById(target) == nullptr)
        reader.FailAt(member, index, "rewards '" + target + "', which is not a hero of the roster");
    if (reward.RewardId == "ingredient" && recipeData.FindIngredient(target) == nullptr)
        reader.FailAt(member, index, "rewards '" + target + "', which is not an ingredient of the recipe book");
}

void ConfigDatabase::LoadAbilities() {
    // Walks the owning list because the links are written into the definitions, and the other
    // lists offer them only as const.
    for (const auto& data : characters) {
        data->activeAbilityData = data->activeAbility.empty() ? nullptr : LoadAbility(data->activeAbility);
        data->passiveAbilityDatas.clear();
        for (const std::string& id : data->passiveAbilities)
            data->passiveAbilityDatas.push_back(id.empty() ? nullptr : LoadAbility(id));
    }
}

const BaseAbility* ConfigDatabase::LoadAbility(const std::string& id) {
    // Characters that name the same ability share one object. A null stored for an earlier refusal
    // is also returned here, without opening the file again.
    if (const auto it = abilities.find(id); it != abilities.end()) return it->second.get();
    std::shared_ptr<BaseAbility> ability;
    const std::string file = "abilities/" + id + ".json";
    LoadAsset(file, [&](Engine::AssetReader& reader) {
        const AbilityReader& read = InstalledAbilityReader();
        // Calling an empty std::function would throw std::bad_function_call, so a missing reader
        // is turned into an ordinary refusal first.
        if (!read) reader.Fail("type", "no ability kinds are installed");
        ability = read(id, reader, *this);
    });
    // A refused asset is remembered as null, so it is reported once and the character plays without it.
    const BaseAbility* result = ability.get();
    // Refused abilities stay out of this list, so unlike the map it holds no nulls. Its order is
    // that of first use by the characters.
    if (result != nullptr) abilityOrder.push_back(result);
    abilities.emplace(id, std::move(ability));
    return result;
}

const BaseAbility* ConfigDatabase::FindAbility(std::string_view id) const {
    // The map's std::less<> comparator allows a search by string_view without building a
    // std::string.
    const auto it = abilities.find(id);
    return it == abilities.end() ? nullptr : it->second.get();
}

const CharacterData* ConfigDatabase::FindCharacter(std::string_view id) const {
    return wholeCharacterDatas.FindById(id);
}

const CharacterData* ConfigDatabase::FindMonster(std::string_view id) const {
    // Searches the hordes' list alone, so a character that is not listed there gives null even
    // though FindCharacter may know it.
    return FindIn(monsterDatas, id);
}

const MonsterRoundGroups* ConfigDatabase::FindMonsterRoundGroups(std::string_view id) const {
    const auto it = monsterRoundGroups.find(id);
    return it == monsterRoundGroups.end() ? nullptr : it->second.get();
}

std::shared_ptr<CampaignLevelConfig> ConfigDatabase::FindCampaignLevel(std::string_view id) const {
    // The caller receives a share in the level, which keeps it alive even if the database is
    // loaded again.
    for (const auto& level : campaignLevels)
        if (level->LevelData.Id == id) return level;
    return nullptr;
}

// Registers what the last Load kept, so it must come after Load. If the campaign was refused the
// list is empty and nothing is registered.
void ConfigDatabase::RegisterCampaignLevels() const {
    for (const auto& level : campaignLevels)
        Tovane::BaseServices::LevelServices::LevelConfigRegistry::Register(level->LevelData.Id, level);
}

void ConfigDatabase::LoadEnemyTeam(Engine::AssetReader& reader, std::string_view member, bool monsters, Engine::ListRule rule,
                                   std::vector<GameCharacterData>& out) const {
    // Units are added to the caller's list one by one, so after a refusal it may hold the first
    // part of a team and should be discarded.
    out.clear();
    reader.OptionalObjects(member, rule, [&](Engine::AssetReader& entry, std::size_t index) {
        GameCharacterData unit;
        GameCharacterData::Load(entry, unit);
        if (monsters && FindMonster(unit.characterId) == nullptr)
            entry.Fail("characterId", "'" + unit.characterId + "' is not a monster of the hordes");
        if (!monsters && characterDatas.FindById(unit.characterId) == nullptr)
            entry.Fail("characterId", "'" + unit.characterId + "' is not a hero of the roster");
        if (!IsEnemyCell(unit.coordinate)) entry.Fail("coordinate", "is not a cell of the enemy half of the board");
        // Each unit is compared with those before it, so of two units on one cell the later is
        // reported. With units at x 1, 2 and 1 on the same row, that is index 2.
        for (const GameCharacterData& other : out)
            if (other.coordinate == unit.coordinate) reader.FailAt(member, index, "shares its cell with another unit");
        for (std::size_t i = 0; i < unit.itemdIds.size(); ++i)
            if (itemDatas.FindById(unit.itemdIds[i]) == nullptr)
                entry.FailAt("itemdIds", i, "unknown item id '" + unit.itemdIds[i] + "'");
        out.push_back(std::move(unit));
    });
}

} // namespace Quellor::Game
