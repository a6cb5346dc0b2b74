/*
 * Runs the base button's click handling, then the store switch if set.
 */
#include "game/mainmenu/StoreMenuButton.h"

namespace Quellor::Game {

void StoreMenuButton::BaseOnClick() {
    FeatureButton::BaseOnClick();
    if (switchToStore) switchToStore();
}

} // namespace Quellor::Game
