/*
 * Loads a power-up as an id and a list of variants, each pairing a rarity with its stat modifier.
 */
#include "game/content/PowerUpData.h"

#include "engine/json/AssetReader.h"

namespace Quellor::Game {

void PowerUpData::Load(Engine::AssetReader& reader, PowerUpData& out) {
    reader.Required("id", out.id);
    // Cleared because the callback appends; a rarity listed twice stays as two variants.
    out.rarityDatas.clear();
    reader.Objects("rarityDatas", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& entry, std::size_t) {
        RarityData variant;
        entry.Required("rarity", variant.rarity);
        entry.Object("modifier", [&](Engine::AssetReader& modifier) { StatModifier::Load(modifier, variant.modifier); });
        out.rarityDatas.push_back(variant);
    });
}

} // namespace Quellor::Game
