#pragma once
// A channelled beam between two transforms: it grows from the start to a point above the target
// over `interval` seconds, then follows both ends and shows a hit effect there until its user
// clears it. It never ends by itself.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/particles/LineRenderer.h"

namespace Quellor::Game {

class LineRendererProjectile : public Engine::Component {
public:
    // How far above the target's origin the beam ends.
    static constexpr float TargetHeight = 1.75f;

    Engine::Handle<Engine::LineRenderer> lineRenderer;
    Engine::PrefabRef hitParticle;
    Engine::Handle<Engine::Transform> target;
    Engine::Handle<Engine::Transform> startTransform;
    float interval = 0.0f;
    float intervalElapsed = 0.0f;
    Engine::Handle<Engine::GameObject> hitParticleInstance;

    // Call after the pool placed the beam.
    void Init(Engine::Transform* startTransform, Engine::Transform* target, float interval);
    // Returns the hit effect, then the beam itself, to the pool at once.
    void Clear();

    void FixedUpdate() override;

private:
    Engine::Vector3 lastStart;
    Engine::Vector3 lastTarget;
};

} // namespace Quellor::Game
