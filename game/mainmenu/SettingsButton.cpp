#include "game/mainmenu/SettingsButton.h"

#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "game/mainmenu/SettingsWindow.h"

namespace Quellor::Game {

void SettingsButton::Start() {
    // After the base click's listener, so the click report and the sound come first.
    if (Engine::Button* engineButton = Button()) engineButton->onClick.AddListener(*this, [this] { OnSettingsButtonCLicked(); });
}

void SettingsButton::OnSettingsButtonCLicked() {
    auto* windows = Tovane::BaseServices::TovaneServices::WindowService();
    if (windows == nullptr) return;
    if (Tovane::BaseServices::Windows::Window* window = windows->Create(SettingsWindow::WindowId, nullptr, false)) window->Show();
}

} // namespace Quellor::Game
