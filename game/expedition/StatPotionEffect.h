#pragma once
// A potion's area that gives its stat modifiers to every living character of one side standing
// inside it, takes them back from one that leaves, and from all when it expires after the
// potion's duration of physics time (whatever happens to the fight meanwhile). Characters are
// held by handle: one destroyed inside the area is simply dropped.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "game/expedition/BasePotionEffect.h"

namespace Quellor::Game {

class CharacterBase;

class StatPotionEffect : public BasePotionEffect {
public:
    // Editor data: visuals sized to the area.
    std::vector<Engine::Handle<Engine::ParticleSystem>> particleSystems;
    std::vector<Engine::Handle<Engine::Transform>> areaTransforms;

    const std::vector<Engine::Handle<CharacterBase>>& AffectedCharacters() const { return affectedCharacters; }
    bool IsEffecting() const { return isEffecting; }
    float EffectRadiusSqrd() const { return effectRadiusSqrd; }

    void Init(const PotionData& dropped) override;
    void ApplyEffect() override { isEffecting = true; }
    void Clear() override;

    void FixedUpdate() override;

private:
    void Give(CharacterBase& character) const;
    void TakeBack(CharacterBase& character) const;

    std::vector<Engine::Handle<CharacterBase>> affectedCharacters;
    bool isEffecting = false;
    bool cleared = false;
    float characterDist = 0.0f;
    float effectRadiusSqrd = 0.0f;
    float passedTime = 0.0f;
};

} // namespace Quellor::Game
