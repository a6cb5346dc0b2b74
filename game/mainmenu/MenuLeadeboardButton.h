#pragma once
// The league tab as the player's league card: besides the cups (which the menu flies in), it names
// the player's league and shows the player's rank on the league board, loading it when the tab
// starts, on each profile event and when the league feature opens. A newer load, or the tab's
// destruction, abandons a load still waiting for the board.
#include <memory>

#include "engine/events/Subscription.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mainmenu/LeagueTabButton.h"

namespace Quellor::Game {

class LeaguePlayerUIItem;

class MenuLeadeboardButton : public LeagueTabButton {
public:
    // Set by the scene builder; each may be empty.
    Engine::Handle<Game::LeaguePlayerUIItem> leaguePlayerUI;
    Engine::Handle<Engine::Text> leagueText;
    Engine::Handle<Engine::Image> arenaIcon;
    Engine::Handle<Engine::GameObject> animatedLoader;
    Engine::Handle<Engine::Text> loadFailText;

    Game::LeaguePlayerUIItem* LeaguePlayerUIItem() const { return leaguePlayerUI.Get(); }

    void OnDestroy() override;
    void Start() override;
    void UpdateFeatureState() override;

    // Starts a fresh load of the card; one still waiting for the board is abandoned.
    void Init();

private:
    Engine::Task<void> InitAsync(Engine::CancellationToken token);

    Engine::Subscription fetchedInit;
    Engine::Subscription updatedInit;
    std::unique_ptr<Engine::CancellationTokenSource> initCancellation;
};

} // namespace Quellor::Game
