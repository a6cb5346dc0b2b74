#pragma once
// The battle scene's access to the stat display entries (names, descriptions, icons) by stat id.
// The last one created is the instance.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/SingletonComponent.h"
#include "game/content/StatsData.h"

namespace Quellor::Game {

class StatsSystem : public Engine::SingletonComponent<StatsSystem> {
public:
    // Set by the scene builder.
    const Quellor::Game::StatsData* statsData = nullptr;

    const Quellor::Game::StatsData* StatsData() const { return statsData; }
    // The first entry with this id, or null (also when no asset is set).
    const StatData* GetStatData(std::string_view statId) const;
};

} // namespace Quellor::Game
