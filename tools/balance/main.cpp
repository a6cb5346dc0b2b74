// Plays every campaign level with the scripted player over a fixed set of seeds and prints, per
// level, how the runs ended: wins (runs ended with lives left), losses, mean rounds fought and
// mean lives left. Usage: balance [seeds] (20 by default).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/content/CampaignLevelConfig.h"
#include "game/content/ConfigDatabase.h"
#include "game/expedition/ExpeditionManager.h"
#include "tools/player/HeadlessSession.h"
#include "tools/player/ScriptedPlayer.h"

namespace {

struct LevelTally {
    int wins = 0;
    int losses = 0;
    int stalls = 0;
    int rounds = 0;
    int lives = 0;
};

} // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 20;
    if (seeds < 1) {
        std::fprintf(stderr, "balance: the seed count must be at least 1\n");
        return 2;
    }
    // The runs' own lines would bury the table; errors still show.
    Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
    const auto& levels = Quellor::Game::ConfigDatabase::Game().GetCampaignLevels();
    std::printf("%-10s %5s %7s %12s %16s\n", "level", "wins", "losses", "mean rounds", "mean lives left");
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const auto& level = levels[index];
        LevelTally tally;
        for (int seed = 1; seed <= seeds; ++seed) {
            TestSupport::HeadlessSession session(static_cast<std::uint64_t>(seed));
            TestSupport::ScriptedPlayer player(session.App());
            if (!player.Open(&level->LevelData, static_cast<int>(index)) || !player.PlayToEnd()) {
                std::fprintf(stderr, "%s seed %d: %s\n", level->LevelData.Id.c_str(), seed, player.Stall().c_str());
                ++tally.stalls;
                continue;
            }
            const int lives = player.Run().PlayerHealth();
            (lives > 0 ? tally.wins : tally.losses)++;
            tally.rounds += player.FightsPlayed();
            tally.lives += lives;
        }
        const int played = tally.wins + tally.losses;
        const double n = played > 0 ? played : 1;
        std::printf("%-10s %5d %7d %12.2f %16.2f%s\n", level->LevelData.Id.c_str(), tally.wins, tally.losses,
                    tally.rounds / n, tally.lives / n,
                    tally.stalls > 0 ? ("  (" + std::to_string(tally.stalls) + " stalled)").c_str() : "");
    }
    return 0;
}
