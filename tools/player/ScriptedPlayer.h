#pragma once
// A player that plays a run of the battle scene headless, through the operations the shop and the
// end screens call: each shop step buys the cheapest collection hero it can place (or one item
// for a hero of the item's role), merges what it can, takes the first power-up card of the window, presses
// combat and continues after each fight until the run is over. Tests, benchmarks and the balance
// tool share it; it steps the application it is given.
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "engine/events/Subscription.h"

namespace Quellor::Game {
class CampaignLevelData;
class ExpeditionManager;
class RoundData;
struct ShopData;
} // namespace Quellor::Game

namespace TestSupport {

class ScriptedPlayer {
public:
    // A fight ends well inside this (the fight's overtime finishes any side by then).
    static constexpr int FightFrameLimit = 20000;
    static constexpr int RoundLimit = 64;

    explicit ScriptedPlayer(Engine::Application& app);

    // Registers the game's scenes, loads the base scene and waits for the run's first round. The
    // run plays `level` when given, else the level service's level; a `levelIndex` above 0 has the
    // level service start that level (what the run reads of the active level: power-up offers, the
    // bots' power-ups, the analytics). False when the run never started (the reason is in Stall()).
    bool Open(const Quellor::Game::CampaignLevelData* level = nullptr, int levelIndex = 0);
    // The shop phase of the current round: power-up, heroes, merges and items.
    void Shop();
    // Presses combat and waits for the fight's end; then, unless the run is over, continues to the
    // next round. False when the run is over or stalled.
    bool FightAndContinue();
    // Shop and fight rounds until the run is over; false when it stalled.
    bool PlayToEnd();

    Quellor::Game::ExpeditionManager& Run() const { return *run; }
    bool IsOver() const;
    // Fights played since Open.
    int FightsPlayed() const { return fights; }
    // Why the run stopped before its end; empty while it goes on or once it ended normally.
    const std::string& Stall() const { return stall; }

private:
    bool StepUntil(const std::function<bool()>& condition, int maxFrames);
    void BuyHeroes(bool oneSelection);
    void BuyItem(const Quellor::Game::ShopData& step);
    void MergeAll();
    void PickPowerUp();

    Engine::Application& app;
    Quellor::Game::ExpeditionManager* run = nullptr;
    Engine::Subscription roundStarts;
    int started = 0;
    int fights = 0;
    std::string stall;
};

} // namespace TestSupport
