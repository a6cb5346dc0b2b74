#pragma once
// The store card of a hero-card product: the hero's portrait and "name xcount".
#include "game/mainmenu/StoreCard.h"

namespace Quellor::Game {

class CharacterStoreCard : public StoreCard {
public:
    void Init(const StoreData& storeData) override;
};

} // namespace Quellor::Game
