/*
 * Reads one reward's id, title, pictures, card templates and unlock time, insisting only on the
 * id, title and icon.
 */
#include "game/content/RewardConfig.h"

#include <limits>

#include "engine/json/AssetReader.h"

namespace Quellor::Game {

void RewardConfig::Load(Engine::AssetReader& reader, RewardConfig& out) {
    reader.Required("Id", out.Id);
    if (out.Id.empty()) reader.Fail("Id", "must not be empty");
    reader.Required("Title", out.Title);
    reader.Required("Icon", out.Icon);
    reader.Optional("Background", out.Background);
    // The result is ignored, so a reward without an unlock time is accepted.
    reader.OptionalInRange("UnlockTime", out.UnlockTime, 0.0f, std::numeric_limits<float>::max());
    reader.Optional("cardTemplate", out.cardTemplate);
    reader.Optional("smallCardTemplate", out.smallCardTemplate);
}

} // namespace Quellor::Game
