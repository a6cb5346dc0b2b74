/*
 * Reads one shop step from an asset, accepting an item count of zero and leaving the
 * single-purchase flag optional.
 */
#include "game/content/ShopData.h"

#include "engine/json/AssetReader.h"

namespace Quellor::Game {

void ShopData::Load(Engine::AssetReader& reader, ShopData& out) {
    reader.Required("shopType", out.shopType);
    reader.Required("itemCount", out.itemCount);
    if (out.itemCount < 0) reader.Fail("itemCount", "must not be negative");
    reader.Optional("isOneSelection", out.isOneSelection);
}

} // namespace Quellor::Game
