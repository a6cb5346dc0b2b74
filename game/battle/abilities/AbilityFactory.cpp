#include "game/battle/abilities/AbilityFactory.h"

#include <map>
#include <mutex>

#include "game/content/ConfigDatabase.h"
#include "engine/json/AssetReader.h"

namespace Quellor::Game {

namespace {

std::map<std::string, AbilityFactory::Creator, std::less<>>& Kinds() {
    static std::map<std::string, AbilityFactory::Creator, std::less<>> kinds;
    return kinds;
}

void EnsureRegistered() {
    static std::once_flag once;
    std::call_once(once, [] { RegisterAbilityKinds(); });
}

} // namespace

void AbilityFactory::Register(const std::string& typeName, Creator creator) { Kinds()[typeName] = std::move(creator); }

std::unique_ptr<BaseAbility> AbilityFactory::Create(std::string_view typeName) {
    EnsureRegistered();
    const auto it = Kinds().find(typeName);
    return it == Kinds().end() ? nullptr : it->second();
}

std::vector<std::string> AbilityFactory::TypeNames() {
    EnsureRegistered();
    std::vector<std::string> names;
    for (const auto& [name, creator] : Kinds()) names.push_back(name);
    return names;
}

std::shared_ptr<BaseAbility> AbilityFactory::ReadAsset(const std::string& id, Engine::AssetReader& reader,
                                                      const ConfigDatabase& database) {
    std::string type;
    reader.Required("type", type);
    std::unique_ptr<BaseAbility> loaded = Create(type);
    if (!loaded) reader.Fail("type", "'" + type + "' is not an ability kind");
    loaded->Load(reader, database);
    if (loaded->AbilityId != id)
        reader.Fail("AbilityId", "is '" + loaded->AbilityId + "' but the file is named for '" + id + "'");
    return loaded;
}

// The content layer cannot name the kinds, so the battle layer installs them at start-up. Every
// program that links game_battle keeps this object file: game/CMakeLists.txt names this symbol to
// the linker as undefined, so no user of the database has to remember a call.
extern "C" const bool QuellorAbilityReaderInstalled = [] {
    ConfigDatabase::SetAbilityReader(&AbilityFactory::ReadAsset);
    return true;
}();

} // namespace Quellor::Game
