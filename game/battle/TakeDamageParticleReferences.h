#pragma once
// The four hit-effect templates every board character uses, chosen by the hit's kind and crit.
#include "engine/core/Prefab.h"
#include "game/battle/DamageData.h"

namespace Quellor::Game {

struct TakeDamageParticleReferences {
    Engine::PrefabRef takePhysicalDamageParticle;
    Engine::PrefabRef takeCriticPhysicalDamageParticle;
    Engine::PrefabRef takeMagicalDamageParticle;
    Engine::PrefabRef takeCriticMagicalDamageParticle;

    const Engine::PrefabRef& GetDamageParticle(const DamageData& dd) const {
        if (dd.type == DamageType::Magical) return dd.isCrit ? takeCriticMagicalDamageParticle : takeMagicalDamageParticle;
        return dd.isCrit ? takeCriticPhysicalDamageParticle : takePhysicalDamageParticle;
    }
};

} // namespace Quellor::Game
