#pragma once
// The news window: one entry for each item of the news asset, in a scrolling list.
#include "BaseScripts/Runtime/WindowService/Window.h"
#include "engine/core/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "game/mainmenu/UpdateLogData.h"

namespace Quellor::Game {

class UpdateLogWindow : public Tovane::BaseServices::Windows::Window {
public:
    static constexpr const char* WindowId = "news_window";

    // Set by the window's template.
    const UpdateLogData* newsData = nullptr;
    Engine::PrefabRef newsItemTemplate;
    Engine::Handle<Engine::RectTransform> newsItemsParent;

    void Show() override;

private:
    bool listBuilt = false;
};

} // namespace Quellor::Game
