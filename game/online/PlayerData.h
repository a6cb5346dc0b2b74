#pragma once
// A player's cloud profile, and a row of the league board. Any text field may be null: the
// document may lack it. Names come from other players over the network: show them as plain
// text (rich text off), never as markup.
#include <optional>
#include <string>

namespace Quellor::Game {

struct PlayerData {
    std::optional<std::string> PlayerId;
    std::optional<std::string> PlayerName;
    // None reads as 0 and sorts below every count.
    std::optional<int> PlayerCup;
    std::optional<std::string> PlayerIcon;

    bool operator==(const PlayerData&) const = default;

    template <class V>
    void Visit(V& v) {
        v("PlayerId", PlayerId);
        v("PlayerName", PlayerName);
        v("PlayerCup", PlayerCup);
        v("PlayerIcon", PlayerIcon);
    }
};

} // namespace Quellor::Game
