/*
 * Copies items without sharing their identity and reads them from an asset. Both copy operations
 * list the data fields by hand, so a new field has to be added to each of them or copies will
 * silently lose it.
 */
#include "game/content/ItemData.h"

#include "engine/json/AssetReader.h"

namespace Quellor::Game {

// uniqueId is left out of the list on purpose: its default initializer then runs and draws a new
// Guid.
ItemData::ItemData(const ItemData& other)
    : id(other.id), icon(other.icon), name(other.name), description(other.description), gold(other.gold),
      statModifiers(other.statModifiers), bestRole(other.bestRole), otherRoles(other.otherRoles) {}

ItemData& ItemData::operator=(const ItemData& other) {
    if (this == &other) return *this;
    id = other.id;
    icon = other.icon;
    name = other.name;
    description = other.description;
    gold = other.gold;
    statModifiers = other.statModifiers;
    bestRole = other.bestRole;
    otherRoles = other.otherRoles;
    return *this;
}

void ItemData::Load(Engine::AssetReader& reader, ItemData& out) {
    reader.Required("id", out.id);
    if (out.id.empty()) reader.Fail("id", "must not be empty");
    reader.Optional("icon", out.icon);
    reader.Required("name", out.name);
    reader.Optional("description", out.description);
    reader.Required("gold", out.gold);
    if (out.gold < 0) reader.Fail("gold", "must not be negative");
    // Modifiers are appended one by one, so a reused target must start empty.
    out.statModifiers.clear();
    reader.Objects("statModifiers", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& entry, std::size_t) {
        StatModifier modifier;
        StatModifier::Load(entry, modifier);
        out.statModifiers.push_back(std::move(modifier));
    });
    reader.Required("bestRole", out.bestRole);
    reader.Optional("otherRoles", out.otherRoles);
}

} // namespace Quellor::Game
