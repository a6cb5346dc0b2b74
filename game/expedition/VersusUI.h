#pragma once
// The intro before a fight against a bot player: the backdrop opens, the player's and the
// opponent's cards slide in while random names and icons cycle as if searching, the bot player
// is revealed, the versus emblem pops, and the screen fades out and starts the fight.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quellor::Game {

class VersusUI : public Engine::Component {
public:
    static constexpr const char* DefaultPlayerName = "Player";
    static constexpr float SearchStepSeconds = 0.2f;

    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::RectTransform> background_up;
    Engine::Handle<Engine::RectTransform> background_bottom;
    Engine::Handle<Engine::RectTransform> leftPanel;
    Engine::Handle<Engine::RectTransform> rightPanel;
    Engine::Handle<Engine::CanvasGroup> vsGroup;
    Engine::Handle<Engine::Text> playerNameText;
    Engine::Handle<Engine::Text> enemyNameText;
    Engine::Handle<Engine::Image> playerIcon;
    Engine::Handle<Engine::Image> enemyIcon;
    bool searchingName = false;
    // Shown for a player without an icon, so the card never shows a bare tile.
    std::string defaultIcon;

    // Starts the intro and returns at once; its end starts the fight.
    void Show();
    Engine::Task<void> SearchEnemyEnumrator();

private:
    Engine::Task<void> ShowAsync();
    void SetIcon(Engine::Image* image, const std::string& icon) const;
};

} // namespace Quellor::Game
