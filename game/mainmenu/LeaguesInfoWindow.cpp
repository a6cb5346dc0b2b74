/*
 * Builds the list when the window opens and gives the rows back when it closes. Show spawns a row
 * per league config and keeps a handle to it in allLeagues; Close empties that list through
 * ClearRows, so the next opening starts from none.
 */
#include "game/mainmenu/LeaguesInfoWindow.h"

#include <exception>
#include <stdexcept>

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/DOTween.h"
#include "game/mainmenu/LeagueUIItem.h"
#include "game/online/LeaderboardSystem.h"

namespace Quellor::Game {

using Tovane::BaseServices::TovaneServices;

void LeaguesInfoWindow::Show() {
    // A second Show on an open window would add the leagues again.
    if (!IsHidden()) return;
    Window::Show();
    try {
        auto* pool = TovaneServices::PoolService();
        const LeaderboardSystem* leagues = LeaderboardSystem::Instance();
        Engine::RectTransform* parent = leaguesParent.Get();
        if (pool == nullptr || leagues == nullptr || parent == nullptr)
            throw std::runtime_error("The league list has no pool, leagues or row parent.");
        for (const LeaderboardLeagueConfig& config : leagues->LeaderboardData().leagueConfigs) {
            auto* row = pool->Spawn<LeagueUIItem>(leagueUIItemTemplate);
            if (row == nullptr) throw std::runtime_error("The league row template did not spawn.");
            row->transform().SetParent(parent, false);
            // A pooled row may come back with its old place and scale, so both are set anew and
            // the list follows the config order.
            row->transform().SetAsLastSibling();
            row->transform().SetLocalScale(Engine::Vector3::One());
            row->Init(config);
            allLeagues.emplace_back(row);
        }
    } catch (const std::exception& e) {
        // A failure leaves the window open with the rows spawned so far; they are already in
        // allLeagues, so Close still returns them.
        Engine::Log::Info(e.what());
    }
}

void LeaguesInfoWindow::Close() {
    if (IsClosed()) return;
    Window::Close();
    Engine::DOTween::Kill(Engine::TweenId(this));
    ClearRows();
}

void LeaguesInfoWindow::OnDestroy() {
    Engine::DOTween::Kill(Engine::TweenId(this));
    Window::OnDestroy();
}

void LeaguesInfoWindow::ClearRows() {
    auto* pool = TovaneServices::PoolService();
    // A row destroyed in the meantime gives null and is skipped; without a pool the others are
    // destroyed.
    for (const auto& handle : allLeagues)
        if (LeagueUIItem* row = handle.Get()) {
            if (pool != nullptr)
                pool->Despawn(row);
            else
                Engine::Destroy(&row->gameObject());
        }
    allLeagues.clear();
}

} // namespace Quellor::Game
