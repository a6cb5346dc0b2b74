#pragma once
// An effect area left on the board by a dropped potion; each kind decides what it does to whom.
#include <memory>

#include "engine/core/Component.h"
#include "game/content/PotionData.h"

namespace Quellor::Game {

class BasePotionEffect : public Engine::Component {
public:
    // A runtime copy of the dropped potion, with its own UniqueId, so two areas of one potion
    // key their modifiers apart and stack.
    std::unique_ptr<PotionData> potionData;

    virtual void Init(const PotionData& dropped) { potionData = std::make_unique<PotionData>(dropped); }
    virtual void ApplyEffect() = 0;
    virtual void Clear() = 0;
};

} // namespace Quellor::Game
