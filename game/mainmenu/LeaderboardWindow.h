#pragma once
// The league board: the players of the player's league, most cups first, scrolled so that the
// player's own row sits in the middle. Rows are pooled; the board is rebuilt when the profile
// arrives. Closing (or destroying) the window abandons a board still loading.
#include <vector>

#include "BaseScripts/Runtime/WindowService/Window.h"
#include "engine/core/Prefab.h"
#include "engine/events/Subscription.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/online/PlayerData.h"

namespace Quellor::Game {

class LeaguePlayerUIItem;

class LeaderboardWindow : public Tovane::BaseServices::Windows::Window {
public:
    static constexpr const char* WindowId = "leaderboard_window";

    // Set by the window's template.
    Engine::PrefabRef leaguePlayerUIItemTemplate;
    Engine::Handle<Engine::ScrollRect> playersScrollRect;
    Engine::Handle<Engine::RectTransform> leaguePlayersParent;
    Engine::Handle<Engine::Text> leagueTitle;
    Engine::Handle<Engine::Image> leagueIcon;

    const std::vector<Engine::Handle<LeaguePlayerUIItem>>& AllPlayers() const { return allPlayers; }
    LeaguePlayerUIItem* CurrentLeaguePlayerItem() const { return currentLeaguePlayerItem.Get(); }

    void Show() override;
    void Close() override;
    void OnDestroy() override;

    LeaguePlayerUIItem* SpawnLeaguePlayerUIItem(int index, const PlayerData& playerData);

private:
    // Starts a fresh build: any build still loading is abandoned and the shown rows go first.
    void Setup();
    Engine::Task<void> SetupAsync(Engine::CancellationToken token);
    void CenterOn(LeaguePlayerUIItem& row);
    void ClearRows();

    std::vector<Engine::Handle<LeaguePlayerUIItem>> allPlayers;
    Engine::Handle<LeaguePlayerUIItem> currentLeaguePlayerItem;
    Engine::Subscription fetchedSubscription;
    std::unique_ptr<Engine::CancellationTokenSource> setupCancellation;
};

} // namespace Quellor::Game
