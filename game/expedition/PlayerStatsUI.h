#pragma once
// A player's stats panel: lives and gold in the shop phase, or, for the opponent in the combat
// HUD, a name and an avatar. The player's own panel follows the run's lives and gold by itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quellor::Game {

class RoundData;

class PlayerStatsUI : public Engine::Component {
public:
    // Each may be absent; what is absent is skipped.
    Engine::Handle<Engine::Text> playerNameText;
    Engine::Handle<Engine::Text> goldText;
    Engine::Handle<Engine::Text> healthText;
    Engine::Handle<Engine::GameObject> dataGroup;
    Engine::Handle<Engine::Image> avatarImage;
    // Follow the player's own lives, gold and rounds.
    bool selfInitialize = false;
    // Shown in the avatar for a player without an icon.
    std::string defaultAvatar;

    Engine::GameObject* DataGroup() const { return dataGroup.Get(); }

    void UpdateHealthText(int health);
    void UpdateGoldText(int amount);
    // Name and avatar of the panel's player; the lives and gold group is hidden.
    void Setup(const std::string& name, const std::string& icon);
    void OnRoundStart(int round, const RoundData& roundData);

    void Start() override;
};

} // namespace Quellor::Game
