/*
 * Reads one ingredient kind, insisting on an id, a name and an icon.
 */
#include "game/content/IngredientData.h"

#include "engine/json/AssetReader.h"

namespace Quellor::Game {

void IngredientData::Load(Engine::AssetReader& reader, IngredientData& out) {
    reader.Required("IngredientId", out.IngredientId);
    // Required only demands that the member is there; an empty string would still pass without
    // this test.
    if (out.IngredientId.empty()) reader.Fail("IngredientId", "must not be empty");
    reader.Required("IngredientName", out.IngredientName);
    reader.Optional("Description", out.Description);
    reader.Required("Icon", out.Icon);
    reader.Optional("IngredientTemplate", out.IngredientTemplate);
}

} // namespace Quellor::Game
