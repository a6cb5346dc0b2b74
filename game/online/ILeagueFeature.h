#pragma once
// Whether the league feature is unlocked: provided by the feature unlocks, a layer above the
// leagues, through Engine::ProviderSlot<ILeagueFeature>.
namespace Quellor::Game {

class ILeagueFeature {
public:
    virtual ~ILeagueFeature() = default;
    virtual bool IsLeagueUnlocked() = 0;
};

} // namespace Quellor::Game
