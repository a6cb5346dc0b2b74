#pragma once
// The running expedition's goal, the wins that complete it: provided by the run, a layer above
// the leagues, through Engine::ProviderSlot<IExpeditionGoal>.
namespace Quellor::Game {

class IExpeditionGoal {
public:
    virtual ~IExpeditionGoal() = default;
    virtual int MaxWinCount() const = 0;
};

} // namespace Quellor::Game
