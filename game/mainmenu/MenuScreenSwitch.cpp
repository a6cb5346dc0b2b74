#include "game/mainmenu/MenuScreenSwitch.h"

#include <string>
#include <utility>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"

namespace Quellor::Game {

namespace {

// Per application, so a handler never outlives the scene objects it was made for.
struct SwitchHandler {
    std::function<void(MenuScreenSwitch::Screen)> handler;
};

std::function<void(MenuScreenSwitch::Screen)>& Handler() { return Engine::EngineContext::Current().Get<SwitchHandler>().handler; }

} // namespace

void MenuScreenSwitch::SwitchScreen(Screen screen) {
    if (auto& handler = Handler()) {
        handler(screen);
        return;
    }
    Engine::Log::Info("No menu screen switcher for screen " + std::to_string(static_cast<int>(screen)));
}

void MenuScreenSwitch::SetHandler(std::function<void(Screen)> handler) { Handler() = std::move(handler); }

} // namespace Quellor::Game
