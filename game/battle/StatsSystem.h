#pragma once
// The battle scene's access to the stat display entries (names, descriptions, icons) by stat id.
// The last one created is the instance.
#include <string_view>

#include "engine/core/Component.h"
#include "game/battle/StatsData.h"

namespace Quellor::Game {

class StatsSystem : public Engine::Component {
public:
    // Set by the scene builder.
    const Quellor::Game::StatsData* statsData = nullptr;

    // Null until one is created and after it is destroyed.
    static StatsSystem* Instance();

    const Quellor::Game::StatsData* StatsData() const { return statsData; }
    // The first entry with this id, or null (also when no asset is set).
    const StatData* GetStatData(std::string_view statId) const;

    void Awake() override;

private:
    static Engine::Handle<StatsSystem> instance;
};

} // namespace Quellor::Game
