#pragma once
// Names are shown on other players' screens, so every name written to the cloud is cut to a
// length that the boards can show.
#include <string>

namespace Quellor::Game {

inline constexpr std::size_t MaxPlayerNameLength = 24; // code points

// The name cut to MaxPlayerNameLength code points; invalid UTF-8 is cut by bytes.
std::string CapPlayerName(const std::string& name);

} // namespace Quellor::Game
