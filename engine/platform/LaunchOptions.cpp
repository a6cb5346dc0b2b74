#include "engine/platform/LaunchOptions.h"

namespace Engine {

std::string LaunchOptions::startScene;
bool LaunchOptions::quitAtNaturalEnd = false;

} // namespace Engine
