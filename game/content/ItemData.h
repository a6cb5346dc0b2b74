#pragma once
// An item a hero wears during a run: its texts, price, stat modifiers and the roles it suits.
// Every ItemData object, copies included, gets a new UniqueId, under which a hero keys the copy's
// modifiers, so two equal items on one hero stay apart.
#include <string>
#include <vector>

#include "engine/json/Guid.h"
#include "game/content/CharacterRole.h"
#include "game/content/StatModifier.h"

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

class ItemData {
public:
    std::string id;
    std::string icon;
    std::string name;
    std::string description;
    int gold = 0;
    std::vector<StatModifier> statModifiers;
    CharacterRole bestRole = CharacterRole::PhysicalTank;
    // Further roles; the first one is the fallback role.
    std::vector<CharacterRole> otherRoles;

    ItemData() = default;
    // A copy is a new object: same data, new UniqueId.
    ItemData(const ItemData& other);
    // Takes the other's data and keeps this object's own UniqueId.
    ItemData& operator=(const ItemData& other);
    ~ItemData() = default;

    const Engine::Guid& UniqueId() const { return uniqueId; }

    // Refuses an empty id, a negative price and modifiers of unknown stat ids.
    static void Load(Engine::AssetReader& reader, ItemData& out);

private:
    Engine::Guid uniqueId = Engine::Guid::NewGuid();
};

} // namespace Quellor::Game
