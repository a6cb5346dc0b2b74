#pragma once
// The menu's row of chest cards as the menu's arrival sequence sees it: where the card of a
// chest stands, and the card's landing once its chest has flown in.
#include <string>

namespace Engine {
class Transform;
}

namespace Quellor::Game {

class IChestCardRow {
public:
    virtual ~IChestCardRow() = default;
    // The displayed card whose chest has this id; null when no card shows it.
    virtual Engine::Transform* FindChestCard(const std::string& chestInstanceId) = 0;
    // The chest has landed on its card.
    virtual void AnimateChestFlyToSlot(const std::string& chestInstanceId) = 0;
};

} // namespace Quellor::Game
