/*
 * Walks the saved MenuPopupEntity through its stages. Init loads the entity, takes the first stage
 * not yet done, marks it, hands the entity back to the save service and stops there, so one call
 * never passes through two stages. OpenWindow does the showing, and quietly does nothing when
 * there is no window service or no window.
 */
#include "game/mainmenu/MenuPopupController.h"

#include <algorithm>

#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/core/Log.h"
#include "engine/platform/ApplicationInfo.h"
#include "game/mainmenu/UpdateLogWindow.h"
#include "game/mainmenu/UsernameWindow.h"

namespace Quellor::Game {

namespace {

using Tovane::BaseServices::TovaneServices;

void OpenWindow(const char* id) {
    auto* windows = TovaneServices::WindowService();
    if (windows == nullptr) return;
    if (Tovane::BaseServices::Windows::Window* window = windows->Create(id, nullptr, false)) window->Show();
}

} // namespace

void MenuPopupController::Init() {
    auto* save = TovaneServices::SaveService();
    if (save == nullptr) {
        Engine::Log::Warning("MenuPopupController: no save service; no popup this visit");
        return;
    }
    save->CreateTypeData<MenuPopupEntity>(MenuPopupEntity::Key);
    const std::shared_ptr<MenuPopupEntity> entity = save->GetTypeData<MenuPopupEntity>();
    if (!entity) return;

    if (!entity->firstMenuOpen) {
        entity->firstMenuOpen = true;
        save->SetTypeData(entity);
        return;
    }
    if (!entity->isSetUsernameShowed) {
        OpenWindow(UsernameWindow::WindowId);
        entity->isSetUsernameShowed = true;
        save->SetTypeData(entity);
        return;
    }
    const std::string version = Engine::ApplicationInfo::Version();
    // A reference, so push_back below changes the entity that is saved. Versions compare as exact
    // text: with {"1.0"} seen and "1.1" running, the window opens and the list becomes {"1.0",
    // "1.1"}.
    std::vector<std::string>& seen = entity->seenUpdateVersions;
    if (std::find(seen.begin(), seen.end(), version) == seen.end()) {
        OpenWindow(UpdateLogWindow::WindowId);
        seen.push_back(version);
        save->SetTypeData(entity);
    }
}

} // namespace Quellor::Game
