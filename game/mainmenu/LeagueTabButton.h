#pragma once
// The menu's league button: opens the league window and shows the player's own cups, where the
// cups of the last run fly to. Until they have landed the count shows the cups from before the run.
#include "engine/events/Subscription.h"
#include "engine/ui/Text.h"
#include "game/menu/OpenWindowButton.h"

namespace Quellor::Game {

class LeagueTabButton : public OpenWindowButton {
public:
    // Set by the scene builder.
    Engine::Handle<Engine::Text> cupText;

    // The profile's cups (0 without a profile) less the cups still to fly in. Only cups won are
    // held back: a run that lost cups has nothing to fly, so its loss shows at once.
    static int ShownCups();

    // Moves `cupAmount` of the last run's cups onto the count (-1 per landed cup) and refreshes it.
    void Animate(int cupAmount);
    void UpdateCup(bool animate);

    void Start() override;
    void OnDestroy() override;

private:
    Engine::Subscription fetchedSubscription;
    Engine::Subscription updatedSubscription;
};

} // namespace Quellor::Game
