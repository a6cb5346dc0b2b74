#pragma once
// Where the numbers and words a hit, a heal or a stun shows over a character go. Battle only
// reports them; the presentation provides this through Engine::ProviderSlot<ICombatNumbers>.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/ProviderSlot.h"

namespace Quellor::Game {

class DamageData;

class ICombatNumbers {
public:
    virtual ~ICombatNumbers() = default;
    virtual void Create(const DamageData& data, Engine::Vector3 pos) = 0;
    virtual void Create(float healAmount, Engine::Vector3 pos) = 0;
    virtual void Create(const std::string& text, Engine::Color color, Engine::Vector3 pos) = 0;

    // The scene's display, or null (then nothing is shown).
    static ICombatNumbers* Current() { return Engine::ProviderSlot<ICombatNumbers>::Get(); }
};

} // namespace Quellor::Game
