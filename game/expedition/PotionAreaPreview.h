#pragma once
// The disc on the board that shows where a dragged potion will act and how far.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace Quellor::Game {

class PotionData;

class PotionAreaPreview : public Engine::Component {
public:
    // Editor data: the area disc (one unit of radius at scale 1) and its wave.
    Engine::Handle<Engine::Transform> mesh;
    Engine::Handle<Engine::ParticleSystem> waveParticle;

    // Sizes the disc to the potion's radius in board cells.
    void Setup(const PotionData& potionData);
    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }
};

} // namespace Quellor::Game
