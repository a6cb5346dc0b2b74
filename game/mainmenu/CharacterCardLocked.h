#pragma once
// The card of a roster hero the player has not found yet: a locked picture and "?????".
#include <string>

#include "game/mainmenu/CharacterCard.h"

namespace Quellor::Game {

class CharacterCardLocked : public CharacterCard {
public:
    static constexpr const char* LockedName = "?????";

    // Set by the template.
    Engine::Color backgroundColor{0.16f, 0.17f, 0.21f, 1};
    std::string lockedCharacterSprite;

    // The data is ignored: a locked card always looks the same.
    void Init(const Quellor::Game::CharacterData* data) override;
    // A locked card leads nowhere.
    void OnCardClick() override {}
};

} // namespace Quellor::Game
