#include "game/progression/ReadyNotifications.h"

namespace Quellor::Game {

void ReadyNotifications::Schedule(int, const std::string&, const std::string&, Engine::DateTime) {}

void ReadyNotifications::Cancel(int) {}

} // namespace Quellor::Game
