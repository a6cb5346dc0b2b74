#pragma once
// The overlay of a running fight: the opponent's panel (the bot player's name and icon, or the
// monster horde) and the round being fought.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Quellor::Game {
class PlayerStatsUI;
}

class CombatUI : public Engine::Component {
public:
    static constexpr const char* MonsterHordeName = "Monster Horde";
    static constexpr float ShowSeconds = 0.3f;
    static constexpr float HideSeconds = 0.5f;

    Engine::Handle<Quellor::Game::PlayerStatsUI> enemyStats;
    std::string monsterIcon;
    Engine::Handle<Engine::Text> roundText;
    Engine::Handle<Engine::CanvasGroup> combatIconGroup;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;

    bool IsHidden() const { return isHidden; }
    // The opponent and "Round {n}"; nothing without an enemy side.
    void Setup();
    void Show();
    void Hide();

private:
    bool isHidden = true;
};
