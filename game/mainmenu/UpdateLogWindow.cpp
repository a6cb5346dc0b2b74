#include "game/mainmenu/UpdateLogWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/mainmenu/UpdateLogItem.h"

namespace Quellor::Game {

void UpdateLogWindow::Show() {
    // Entries are made once: a window shown again after a hide keeps its list.
    if (!IsHidden()) return;
    const bool firstShow = !listBuilt;
    Window::Show();
    if (!firstShow) return;
    listBuilt = true;
    Engine::RectTransform* parent = newsItemsParent.Get();
    if (!newsItemTemplate || parent == nullptr) {
        Engine::Log::Error("NewsItemPrefab or NewsItemsParent is not assigned in the NewsWindow.");
        return;
    }
    if (newsData == nullptr) {
        Engine::Log::Error("UpdateLogWindow: no news asset is assigned; the list stays empty.");
        return;
    }
    for (const NewsItemData& entry : newsData->newsItemDatas) {
        Engine::GameObject& copy = newsItemTemplate->Instantiate();
        UpdateLogItem* item = copy.GetComponent<UpdateLogItem>();
        if (item == nullptr) {
            Engine::Log::Error("Failed to instantiate NewsItemPrefab.");
            Engine::Destroy(&copy);
            continue;
        }
        copy.transform().SetParent(parent, false);
        item->Setup(entry);
    }
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
}

} // namespace Quellor::Game
