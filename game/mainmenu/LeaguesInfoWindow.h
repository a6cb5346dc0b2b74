#pragma once
// The league list: every league with its cup range, one pooled row each, built on each opening.
#include <vector>

#include "BaseScripts/Runtime/WindowService/Window.h"
#include "engine/core/Prefab.h"
#include "engine/ui/RectTransform.h"

namespace Quellor::Game {

class LeagueUIItem;

class LeaguesInfoWindow : public Tovane::BaseServices::Windows::Window {
public:
    static constexpr const char* WindowId = "leagues_info_window";

    // Set by the window's template.
    Engine::PrefabRef leagueUIItemTemplate;
    Engine::Handle<Engine::RectTransform> leaguesParent;

    const std::vector<Engine::Handle<LeagueUIItem>>& AllLeagues() const { return allLeagues; }

    void Show() override;
    void Close() override;
    void OnDestroy() override;

private:
    void ClearRows();

    std::vector<Engine::Handle<LeagueUIItem>> allLeagues;
};

} // namespace Quellor::Game
