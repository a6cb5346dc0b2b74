/*
 * Reads one board character from a config asset, checking its id and star count but leaving the
 * lookup of ids to the caller.
 */
#include "game/content/GameCharacterData.h"

#include "engine/json/AssetReader.h"

namespace Quellor::Game {

void GameCharacterData::Load(Engine::AssetReader& reader, GameCharacterData& out) {
    reader.Required("characterId", out.characterId);
    if (out.characterId.empty()) reader.Fail("characterId", "must not be empty");
    reader.Required("starCount", out.starCount);
    if (out.starCount < 1 || out.starCount > 4) reader.Fail("starCount", "must be 1 to 4");
    reader.Object("coordinate", [&](Engine::AssetReader& cell) {
        cell.Required("x", out.coordinate.x);
        cell.Required("y", out.coordinate.y);
        cell.Required("z", out.coordinate.z);
        // The save form writes the cell's length too; it is never read back.
        double magnitude = 0.0;
        // Asking for the member marks it as known, so a cell copied from a save is not refused for
        // it.
        cell.Optional("magnitude", magnitude);
    });
    reader.Optional("itemdIds", out.itemdIds);
}

} // namespace Quellor::Game
