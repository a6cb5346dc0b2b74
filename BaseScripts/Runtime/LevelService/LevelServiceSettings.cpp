#include "BaseScripts/Runtime/LevelService/LevelServiceSettings.h"

#include "BaseScripts/Runtime/LevelService/LevelSet.h"
#include "BaseScripts/Runtime/Utilities/ReadSettings.h"

namespace Tovane::BaseServices::LevelServices {

std::shared_ptr<LevelConfig> LevelServiceSettings::GetLevelConfig(const std::string& setId, int index) const {
    for (const auto& set : levelSets)
        if (set && set->Id() == setId) return set->GetLevelConfig(index);
    return nullptr;
}

int LevelServiceSettings::LevelCount(const std::string& setId) const {
    for (const auto& set : levelSets)
        if (set && set->Id() == setId) return set->LevelCount();
    return 0;
}

bool LoadLevelServiceSettings(const Engine::Json& json, const std::string& file, LevelServiceSettings& out,
                              std::string& error, const LevelConfigResolver& resolve) {
    return Utilities::ReadSettings(json, file, out, error, [&](Engine::AssetReader& reader, LevelServiceSettings& settings) {
        reader.OptionalObjects("levelSets", Engine::ListRule::AllowEmpty, [&](Engine::AssetReader& entry, std::size_t) {
            auto set = std::make_shared<LevelSet>();
            entry.Optional("id", set->id);
            entry.Optional("playLastLevelAfterCompleted", set->playLastLevelAfterCompleted);
            std::vector<std::string> ids;
            entry.Optional("levels", ids);
            for (std::size_t i = 0; i < ids.size(); ++i) {
                std::shared_ptr<LevelConfig> level = resolve ? resolve(ids[i]) : LevelConfigRegistry::Find(ids[i]);
                if (!level) entry.Fail("levels[" + std::to_string(i) + "]", "no level asset has the id '" + ids[i] + "'");
                set->levels.push_back(std::move(level));
            }
            settings.levelSets.push_back(std::move(set));
        });
        reader.Optional("loadLevelIfFirstLevelNotCompleted", settings.loadLevelIfFirstLevelNotCompleted);
        reader.Optional("startLevelSelected", settings.startLevelSelected);
        reader.Optional("startingLevel", settings.startingLevel);
    });
}

} // namespace Tovane::BaseServices::LevelServices
