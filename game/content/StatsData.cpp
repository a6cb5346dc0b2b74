/*
 * Loads the display entries and checks them against the stat ids in both directions. Each entry is
 * read and checked for an unknown or repeated id, then a second pass looks for ids that no entry
 * covers.
 */
#include "game/content/StatsData.h"

#include <algorithm>

#include "engine/json/AssetReader.h"
#include "game/content/StatIds.h"

namespace Quellor::Game {

void StatData::Load(Engine::AssetReader& reader, StatData& out) {
    reader.Required("id", out.id);
    if (!StatIds::IsStatId(out.id)) reader.Fail("id", "unknown stat id '" + out.id + "'");
    reader.Required("name", out.name);
    reader.Optional("description", out.description);
    reader.Optional("icon", out.icon);
    reader.Optional("iconBackground", out.iconBackground);
}

void StatsData::Load(Engine::AssetReader& reader, StatsData& out) {
    // Entries left from an earlier load would otherwise be taken for duplicates.
    out.statDatas.clear();
    reader.Objects("statDatas", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& entry, std::size_t index) {
        StatData data;
        StatData::Load(entry, data);
        // Only entries already accepted are compared, so of two equal ids the second is reported,
        // at its own index.
        const bool duplicate = std::any_of(out.statDatas.begin(), out.statDatas.end(),
                                           [&](const StatData& other) { return other.id == data.id; });
        if (duplicate) reader.FailAt("statDatas", index, "stat id '" + data.id + "' is listed twice");
        out.statDatas.push_back(std::move(data));
    });
    // This pass has to wait for the whole list, because an id may be covered by the last entry.
    for (const std::string& id : StatIds::GetStatIds()) {
        const bool found = std::any_of(out.statDatas.begin(), out.statDatas.end(),
                                       [&](const StatData& data) { return data.id == id; });
        if (!found) reader.Fail("statDatas", "has no entry for the stat id '" + id + "'");
    }
}

} // namespace Quellor::Game
