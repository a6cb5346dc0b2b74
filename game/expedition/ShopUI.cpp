#include "game/expedition/ShopUI.h"

#include "engine/core/GameObject.h"

namespace Quellor::Game {

void ShopUI::Show() {
    isHidden = false;
    gameObject().SetActive(true);
}

void ShopUI::Hide() {
    isHidden = true;
    gameObject().SetActive(false);
}

} // namespace Quellor::Game
