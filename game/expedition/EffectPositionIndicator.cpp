#include "game/expedition/EffectPositionIndicator.h"

#include "engine/core/Log.h"
#include "game/battle/StatsSystem.h"
#include "game/content/StatData.h"
#include "game/content/StatModifier.h"

namespace Quellor::Game {

void EffectPositionIndicator::Setup(const StatModifier& statModifier) {
    if (!text) return;
    const StatsSystem* stats = StatsSystem::Instance();
    const StatData* data = stats != nullptr ? stats->GetStatData(statModifier.Id) : nullptr;
    if (data == nullptr) {
        Engine::Log::Warning("EffectPositionIndicator: unknown stat '" + statModifier.Id + "'");
        text->mark = statModifier.Id;
        return;
    }
    text->mark = data->name;
}

} // namespace Quellor::Game
