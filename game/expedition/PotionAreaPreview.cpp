#include "game/expedition/PotionAreaPreview.h"

#include "engine/core/GameObject.h"
#include "game/battle/abilities/AbilityEffects.h"
#include "game/content/PotionData.h"

namespace Quellor::Game {

void PotionAreaPreview::Setup(const PotionData& potionData) {
    const float r = potionData.EffectRadius * AbilityEffects::CellWidth();
    if (mesh) mesh->SetLocalScale({r, r, r});
    if (waveParticle) waveParticle->main.startSize = 2.0f * r;
}

} // namespace Quellor::Game
