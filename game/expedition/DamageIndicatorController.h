#pragma once
// Pops damage, heal and stun numbers over characters in the battle's screen layer; a number that
// would sit on another live one is pushed down.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/SingletonComponent.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/ICombatNumbers.h"
#include "game/expedition/DamageIndicator.h"

namespace Quellor::Game {

class DamageData;

class DamageIndicatorController : public Engine::SingletonComponent<DamageIndicatorController>, public ICombatNumbers {
public:
    // A template carrying a DamageIndicator.
    Engine::PrefabRef damageIndicatorTemplate;
    // Screen-space layer: a position in it is in screen pixels.
    Engine::Handle<Engine::RectTransform> parent;
    Engine::Vector2 spawnPointOffset{0.0f, 0.0f};
    float overlapOffsetY = 20.0f;
    float overlapDistanceThreshold = 10.0f;

    void Create(const DamageData& data, Engine::Vector3 pos) override;
    void Create(float healAmount, Engine::Vector3 pos) override;
    void Create(const std::string& text, Engine::Color color, Engine::Vector3 pos) override;
    // Places a number for the world position `pos`; null when no copy could be made.
    DamageIndicator* Create(Engine::Vector3 pos);
    // Only numbers near the unmoved point count, so a third number at one spot joins the second.
    Engine::Vector3 GetNonOverlappingPosition(Engine::Vector3 basePosition) const;
    void RemoveIndicator(DamageIndicator& indicator);
    const std::vector<Engine::Handle<DamageIndicator>>& ActiveIndicators() const { return activeIndicators; }

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Handle<DamageIndicator>> activeIndicators;
};

} // namespace Quellor::Game
