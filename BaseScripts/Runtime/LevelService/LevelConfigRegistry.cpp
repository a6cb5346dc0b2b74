#include "BaseScripts/Runtime/LevelService/LevelConfigRegistry.h"

#include <map>

#include "engine/core/EngineContext.h"

namespace Tovane::BaseServices::LevelServices {

namespace {
struct LevelConfigs {
    std::map<std::string, std::shared_ptr<LevelConfig>> byId;
};
std::map<std::string, std::shared_ptr<LevelConfig>>& Configs() { return Engine::EngineContext::Current().Get<LevelConfigs>().byId; }
} // namespace

void LevelConfigRegistry::Register(const std::string& id, std::shared_ptr<LevelConfig> config) {
    Configs()[id] = std::move(config);
}

std::shared_ptr<LevelConfig> LevelConfigRegistry::Find(const std::string& id) {
    const auto it = Configs().find(id);
    return it == Configs().end() ? nullptr : it->second;
}

void LevelConfigRegistry::Clear() { Configs().clear(); }

} // namespace Tovane::BaseServices::LevelServices
