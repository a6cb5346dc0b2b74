/*
 * Loads the power-up catalogue with its per-round rarity weights and rarity colours, and answers
 * lookups by round and by rarity. Load fills the three lists first and then checks them against
 * each other, so a round cannot offer a rarity that lacks a power-up or a colour.
 */
#include "game/content/PowerUpSettings.h"

#include <algorithm>
#include <string>

#include "engine/json/AssetReader.h"

namespace Quellor::Game {

const std::vector<PowerUpSettings::RarityChance>& PowerUpSettings::ChancesOfRound(int round) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<RarityChance> none;
    // Must come before the clamp: an empty list would make last -1, and std::clamp is undefined
    // when the lower bound exceeds the upper.
    if (roundChances.empty()) return none;
    const int last = static_cast<int>(roundChances.size()) - 1;
    // With three entries, round 1 reads entry 1, round 7 reads entry 2 and round -1 reads entry 0.
    return roundChances[static_cast<std::size_t>(std::clamp(round, 0, last))].chances;
}

Engine::Color PowerUpSettings::ColorOf(PowerUpData::Rarity rarity) const {
    for (const RarityColor& entry : rarityColors)
        if (entry.rarity == rarity) return entry.color;
    return Engine::Color::White();
}

void PowerUpSettings::Load(Engine::AssetReader& reader, PowerUpSettings& out) {
    // Resets all three lists at once, since every callback below only appends.
    out = {};
    reader.Objects("roundChances", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& round, std::size_t) {
        RoundChances entry;
        round.Objects("chances", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& chance, std::size_t) {
            RarityChance c;
            chance.Required("rarity", c.rarity);
            chance.Required("chance", c.chance);
            if (c.chance < 0.0f) chance.Fail("chance", "must not be negative");
            entry.chances.push_back(c);
        });
        out.roundChances.push_back(std::move(entry));
    });
    reader.Objects("powerUpDatas", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& entry, std::size_t index) {
        PowerUpData data;
        PowerUpData::Load(entry, data);
        for (const PowerUpData& other : out.powerUpDatas)
            if (other.id == data.id) reader.FailAt("powerUpDatas", index, "power-up id '" + data.id + "' is used twice");
        out.powerUpDatas.push_back(std::move(data));
    });
    reader.Objects("rarityColors", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& entry, std::size_t) {
        RarityColor c;
        entry.Required("rarity", c.rarity);
        std::vector<float> rgba;
        entry.Required("color", rgba, Engine::ListRule::NonEmpty);
        // The indexing below needs exactly four values, so it relies on Fail not returning.
        if (rgba.size() != 4) entry.Fail("color", "must hold four numbers (red, green, blue, alpha)");
        c.color = {rgba[0], rgba[1], rgba[2], rgba[3]};
        // A rarity listed twice is accepted; ColorOf then uses the earlier entry.
        out.rarityColors.push_back(c);
    });
    // A rarity that a round can draw must have something to draw and a colour to show it in.
    for (std::size_t r = 0; r < out.roundChances.size(); ++r)
        for (const RarityChance& c : out.roundChances[r].chances) {
            // A weight of 0 lets a round list a rarity that has no power-up or colour yet.
            if (c.chance <= 0.0f) continue;
            const bool hasPowerUp = std::any_of(out.powerUpDatas.begin(), out.powerUpDatas.end(), [&](const PowerUpData& d) {
                return std::any_of(d.rarityDatas.begin(), d.rarityDatas.end(),
                                   [&](const PowerUpData::RarityData& v) { return v.rarity == c.rarity; });
            });
            const bool hasColor = std::any_of(out.rarityColors.begin(), out.rarityColors.end(),
                                              [&](const RarityColor& col) { return col.rarity == c.rarity; });
            // Messages give the rarity as its enum number, so Epic appears as 3.
            const std::string rarity = std::to_string(static_cast<int>(c.rarity));
            if (!hasPowerUp) reader.FailAt("roundChances", r, "rarity " + rarity + " can be drawn but no power-up has it");
            if (!hasColor) reader.FailAt("roundChances", r, "rarity " + rarity + " can be drawn but has no colour");
        }
}

} // namespace Quellor::Game
