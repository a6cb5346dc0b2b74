#include "game/menu/OpenWindowButton.h"

#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"

namespace Quellor::Game {

void OpenWindowButton::Start() {
    FeatureButton::Start();
    // After the listener that runs the base click, so the report and the sound come first.
    if (Engine::Button* engineButton = Button()) engineButton->onClick.AddListener(*this, [this] { OnButtonClick(); });
}

void OpenWindowButton::OnButtonClick() {
    auto* windows = Tovane::BaseServices::TovaneServices::WindowService();
    if (windows == nullptr) return;
    Tovane::BaseServices::Windows::Window* open = nullptr;
    if (windows->IsWindowOpen(windowId, open)) return;
    if (Tovane::BaseServices::Windows::Window* window = windows->Create(windowId, nullptr, false)) window->Show();
}

} // namespace Quellor::Game
