#pragma once
// The menu's player level bar: the level, the progress within it and the player's icon. It
// follows the displayed experience, so it fills up (and its level rises) as experience flies in.
#include <string>

#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Quellor::Game {

struct PlayerData;

class PlayerLevelBar : public Engine::Component {
public:
    static constexpr const char* PlayerLevelBarJumpAnimId = "PlayerLevelBar_JumpScale";

    // Set by the scene builder.
    std::string currencyName = "exp";
    Engine::Handle<Engine::Slider> progressBar;
    Engine::Handle<Engine::Text> levelText;
    Engine::Handle<Engine::Image> playerIcon;

    void UpdateProgressBar(int currencyAmount);
    void UpdateLevelText(int level);
    void OnCurrencyChangedUI(const std::string& name, int currency);
    void UpdatePlayerIcon();
    void OnPlayeDataFetched(const PlayerData& playerData);
    void Jump();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Subscription currencySubscription;
    Engine::Subscription fetchedSubscription;
    Engine::Subscription updatedSubscription;
};

} // namespace Quellor::Game
