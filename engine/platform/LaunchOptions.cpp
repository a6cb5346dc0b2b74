#include "engine/platform/LaunchOptions.h"

namespace Engine {

std::string LaunchOptions::startScene;

} // namespace Engine
