#include "game/battle/abilities/AbilityFactory.h"

#include <map>
#include <mutex>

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

} // namespace Quellor::Game
