#pragma once
// One row of the league list: the league's icon and its name with its cup range.
#include "BaseScripts/Runtime/PoolService/IPoolable.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/online/LeaderboardLeagueConfig.h"

namespace Quellor::Game {

class LeagueUIItem : public Engine::Component, public Tovane::BaseServices::PoolServices::IPoolable {
public:
    // Set by the row's template.
    Engine::Handle<Engine::Image> leagueIcon;
    Engine::Handle<Engine::Text> leagueName;

    void Init(const LeaderboardLeagueConfig& config);

    void OnSpawn() override {}
    void OnDespawn() override {}
    Engine::GameObject& gameObject() const override { return Component::gameObject(); }
    Engine::Transform& transform() const override { return Component::transform(); }
};

} // namespace Quellor::Game
