#include "game/online/PlayerIcons.h"

namespace Quellor::Game {

const PlayerIcons::PlayerIconData* PlayerIcons::GetPlayerIcon(const std::optional<std::string>& id) const {
    if (playerIcons.empty()) return nullptr;
    if (id)
        for (const PlayerIconData& entry : playerIcons)
            if (entry.Id == *id) return &entry;
    return &playerIcons.front();
}

} // namespace Quellor::Game
