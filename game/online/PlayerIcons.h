#pragma once
// The icons a player can choose; entry 0 is the default, shown for a profile without an icon or
// with an id the list does not hold.
#include <optional>
#include <string>
#include <vector>

namespace Quellor::Game {

class PlayerIcons {
public:
    struct PlayerIconData {
        std::string Id;
        // A sprite name of the sprite registry.
        std::string Icon;
    };

    // In editor order; never empty once loaded.
    std::vector<PlayerIconData> playerIcons;

    // The entry with that id (ordinal), else entry 0; null only for an empty list.
    const PlayerIconData* GetPlayerIcon(const std::optional<std::string>& id) const;
};

} // namespace Quellor::Game
