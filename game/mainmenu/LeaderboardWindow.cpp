/*
 * Builds the board from pooled rows and scrolls it to the player's row. Show and each fetched
 * profile lead to Setup, which cancels the build in progress, clears the rows and starts
 * SetupAsync with a new token. SetupAsync loads the players, spawns their rows, waits a frame for
 * the layout and calls CenterOn. All scroll and punch tweens carry the window as their id, so that
 * one Kill stops them.
 */
#include "game/mainmenu/LeaderboardWindow.h"

#include <algorithm>
#include <exception>

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UITweens.h"
#include "game/mainmenu/LeaguePlayerUIItem.h"
#include "game/online/LeaderboardSystem.h"
#include "game/online/PlayerDataService.h"

namespace Quellor::Game {

using Tovane::BaseServices::TovaneServices;

void LeaderboardWindow::Show() {
    if (!IsHidden()) return;
    Window::Show();
    // Subscribed before the first build: if the profile isn't there yet, that build ends early and
    // the event starts another.
    if (PlayerDataService* profiles = PlayerDataService::Instance())
        fetchedSubscription = profiles->OnPlayerDataFetched.Subscribe([this](const PlayerData&) { Setup(); });
    Setup();
}

void LeaderboardWindow::Close() {
    if (IsClosed()) return;
    Window::Close();
    // The subscription goes first, so that a profile arriving late can't start a new build on a
    // closed window.
    fetchedSubscription = {};
    if (setupCancellation) setupCancellation->Cancel();
    // Must come before ClearRows, since the punch tween works on a row that is about to return to
    // the pool.
    Engine::DOTween::Kill(Engine::TweenId(this));
    ClearRows();
}

void LeaderboardWindow::OnDestroy() {
    fetchedSubscription = {};
    if (setupCancellation) setupCancellation->Cancel();
    Engine::DOTween::Kill(Engine::TweenId(this));
    Window::OnDestroy();
}

// Gives the rows back to the pool, or destroys them when there is no pool. Handles whose row is
// already gone are skipped.
void LeaderboardWindow::ClearRows() {
    auto* pool = TovaneServices::PoolService();
    for (const auto& handle : allPlayers)
        if (LeaguePlayerUIItem* row = handle.Get()) {
            if (pool != nullptr)
                pool->Despawn(row);
            else
                Engine::Destroy(&row->gameObject());
        }
    allPlayers.clear();
    currentLeaguePlayerItem = {};
}

void LeaderboardWindow::Setup() {
    // A build waiting for its players can't be stopped at once; it sees its cancelled token when
    // it resumes and leaves without adding rows.
    if (setupCancellation) setupCancellation->Cancel();
    setupCancellation = std::make_unique<Engine::CancellationTokenSource>();
    Engine::DOTween::Kill(Engine::TweenId(this));
    ClearRows();
    SetupAsync(setupCancellation->Token()).Forget(*this);
}

// Returns null when the pool, the parent or the row is missing; the caller then skips that player.
LeaguePlayerUIItem* LeaderboardWindow::SpawnLeaguePlayerUIItem(int index, const PlayerData& playerData) {
    auto* pool = TovaneServices::PoolService();
    Engine::RectTransform* parent = leaguePlayersParent.Get();
    if (pool == nullptr || parent == nullptr) return nullptr;
    // Room for a whole board and the player's own row, whatever the pool's default size.
    const LeaderboardSystem* leagues = LeaderboardSystem::Instance();
    // One more than the league size, but at least 100 in the pool: a league of 50 asks for 100,
    // one of 120 for 121.
    const int rows = leagues != nullptr ? leagues->LeaguePlayerCount + 1 : 0;
    if (rows > 0) pool->InitializePool(leaguePlayerUIItemTemplate, 0, std::max(rows, 100));
    auto* row = pool->Spawn<LeaguePlayerUIItem>(leaguePlayerUIItemTemplate);
    if (row == nullptr) return nullptr;
    row->transform().SetParent(parent, false);
    // Keeps the rows in spawn order, which is rank order.
    row->transform().SetAsLastSibling();
    // A pooled row may come back still stretched by a punch tween that was killed halfway.
    row->transform().SetLocalScale(Engine::Vector3::One());
    row->Init(index, playerData);
    return row;
}

Engine::Task<void> LeaderboardWindow::SetupAsync(Engine::CancellationToken token) {
    try {
        const PlayerDataService* profiles = PlayerDataService::Instance();
        LeaderboardSystem* leagues = LeaderboardSystem::Instance();
        const PlayerData* profile = profiles != nullptr ? profiles->PlayerData() : nullptr;
        if (profile == nullptr || leagues == nullptr) co_return;
        const LeaderboardLeagueConfig* league = leagues->GetCurrentLeague();
        if (Engine::Text* title = leagueTitle.Get()) title->SetText(league != nullptr ? league->leagueName : "League Loading");
        if (Engine::Image* icon = leagueIcon.Get(); icon != nullptr && league != nullptr) icon->SetSprite(league->leagueIcon);
        const std::optional<std::vector<PlayerData>> players = co_await leagues->GetLeaguePlayers();
        // Closed, destroyed or superseded while the board loaded: the rows are not ours to show.
        if (token.IsCancellationRequested() || !players) co_return;
        // Read again after the wait, as the profile may have changed while the board loaded.
        const std::optional<std::string> ownId =
            profiles->PlayerData() != nullptr ? profiles->PlayerData()->PlayerId : std::nullopt;
        int rank = 1;
        for (const PlayerData& player : *players) {
            // The rank advances even when no row could be spawned, so later players keep their
            // true place.
            LeaguePlayerUIItem* row = SpawnLeaguePlayerUIItem(rank++, player);
            if (row == nullptr) continue;
            if (ownId && player.PlayerId == ownId) currentLeaguePlayerItem = row;
            allPlayers.emplace_back(row);
        }
        // CenterOn reads the row's position and height, which are valid only once the layout has
        // run.
        if (Engine::RectTransform* parent = leaguePlayersParent.Get())
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
        co_await Engine::NextFrame(token);
        LeaguePlayerUIItem* own = currentLeaguePlayerItem.Get();
        // Caught below and logged: the board stays up, just not scrolled.
        if (own == nullptr) throw std::runtime_error("The player's own row is not on the board.");
        CenterOn(*own);
    } catch (const Engine::OperationCanceledException&) {
        // Cancellation is a normal end, so it is passed on instead of being logged as a failure.
        throw;
    } catch (const std::exception& e) {
        Engine::Log::Info(e.what());
    }
}

// Rows hang below the content's top, so y is negative and -y is the distance down. Example: with H
// 600, y -1000 and h 64, the content moves to 300 + 400 - 32 = 668, which brings the row close to
// the middle of the view.
void LeaderboardWindow::CenterOn(LeaguePlayerUIItem& row) {
    Engine::ScrollRect* scroll = playersScrollRect.Get();
    Engine::RectTransform* viewport = scroll != nullptr ? scroll->viewport.Get() : nullptr;
    Engine::RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    Engine::RectTransform* rowRect = Engine::RectTransform::Of(row.gameObject());
    if (viewport == nullptr || content == nullptr || rowRect == nullptr) return;
    const Engine::TweenId id(this);
    const float H = viewport->rect().height;
    const float y = rowRect->anchoredPosition().y;
    const float h = rowRect->rect().height;
    Engine::Transform& rowTransform = row.transform();
    // The row already lies within the first screenful, so it only gets the punch.
    if (H > -y) {
        Engine::DOPunchScale(rowTransform, {0, 0.2f, 0}, 0.75f, 10, 1)
            .SetDelay(0.3f)
            .SetEase(Engine::Ease::InOutBounce)
            .SetId(id);
        return;
    }
    // Scrolling is off during the move, or a drag would fight the tween over the content's
    // position.
    scroll->SetEnabled(false);
    const Engine::Handle<Engine::ScrollRect> scrollHandle(scroll);
    Engine::DOTween::Sequence()
        .Append(Engine::DOAnchorPos(*content, {0, 0.5f * H - (H + y) - 0.5f * h}, 1.0f).SetEase(Engine::Ease::OutCubic))
        .Append(Engine::DOPunchScale(rowTransform, {0, 0.2f, 0}, 0.5f, 10, 1).SetEase(Engine::Ease::InOutBounce))
        .SetId(id)
        .OnKill([scrollHandle] {
            if (Engine::ScrollRect* s = scrollHandle.Get()) s->SetEnabled(true);
        });
}

} // namespace Quellor::Game
