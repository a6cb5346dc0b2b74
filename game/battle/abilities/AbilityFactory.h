#pragma once
// Makes an empty ability of a kind named by its class name, the "type" of an ability asset. The
// kinds are listed once, in AbilityKinds.cpp.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/abilities/BaseAbility.h"

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

class ConfigDatabase;

class AbilityFactory {
public:
    using Creator = std::function<std::unique_ptr<BaseAbility>()>;

    // Null for a type no kind has.
    static std::unique_ptr<BaseAbility> Create(std::string_view typeName);
    static std::vector<std::string> TypeNames();
    // The config database's ability reader: reads "type", makes that kind, loads its fields and
    // refuses an asset whose AbilityId is not the id its file is named for.
    static std::shared_ptr<BaseAbility> ReadAsset(const std::string& id, Engine::AssetReader& reader,
                                                  const ConfigDatabase& database);

    template <class T>
    static void Register(const std::string& typeName) {
        Register(typeName, [] { return std::make_unique<T>(); });
    }
    static void Register(const std::string& typeName, Creator creator);
};

// Each group of kinds registers itself here; called once, before the first Create.
void RegisterAbilityKinds();
void RegisterTriggerAbilityKinds();
void RegisterSupportAbilityKinds();
void RegisterStrikeAbilityKinds();

} // namespace Quellor::Game
