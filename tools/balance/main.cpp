// The balance tables, played headless over a fixed set of seeds (1..N):
//   balance [seeds] [level]   every campaign level (or the one named) with the scripted player: wins (runs ended with
//                             lives left), losses, mean rounds fought and mean lives left (20 seeds);
//   balance --duels [seeds]   every pair of collection heroes at one star, one against one, each
//                             hero on either side: each hero's share of its duels, with its price
//                             and rarity (3 seeds);
//   balance --demo [seeds]    the fight scene's demo fight: wins of each side (20 seeds).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/content/CampaignLevelConfig.h"
#include "game/content/CharacterData.h"
#include "game/content/CharacterDatas.h"
#include "game/content/ConfigDatabase.h"
#include "game/expedition/ExpeditionManager.h"
#include "engine/json/Json.h"
#include "engine/platform/AssetFiles.h"
#include "game/scenes/FightScene.h"
#include "tools/balance/FightTally.h"
#include "tools/player/HeadlessSession.h"
#include "tools/player/ScriptedPlayer.h"

namespace {

using BalanceTool::FightTally;

struct LevelTally {
    int wins = 0;
    int losses = 0;
    int stalls = 0;
    int rounds = 0;
    int lives = 0;
};

int Levels(int seeds, const std::string& only) {
    const auto& levels = Quellor::Game::ConfigDatabase::Game().GetCampaignLevels();
    std::printf("%-10s %5s %7s %12s %16s\n", "level", "wins", "losses", "mean rounds", "mean lives left");
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const auto& level = levels[index];
        if (!only.empty() && level->LevelData.Id != only) continue;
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
        std::printf("%-10s %5d %7d %12.2f %16.2f%s\n", level->LevelData.Id.c_str(), tally.wins, tally.losses, tally.rounds / n,
                    tally.lives / n, tally.stalls > 0 ? ("  (" + std::to_string(tally.stalls) + " stalled)").c_str() : "");
    }
    return 0;
}

// Two heroes, one cell each, two columns from the middle on their own halves.
Engine::Json Duel(const std::string& player, const std::string& enemy) {
    return {{"players", Engine::Json::array({FightTally::Record(player, 1, -2, 0)})},
            {"enemies", Engine::Json::array({FightTally::Record(enemy, 1, 2, 0)})}};
}

int Duels(int seeds) {
    const auto& heroes = Quellor::Game::ConfigDatabase::Game().GetCharacterDatas().Characters;
    std::map<std::string, int> wins, played;
    std::vector<std::vector<int>> table(heroes.size(), std::vector<int>(heroes.size(), 0));
    int unfinished = 0;
    for (std::size_t a = 0; a < heroes.size(); ++a) {
        for (std::size_t b = a + 1; b < heroes.size(); ++b) {
            for (int seed = 1; seed <= seeds; ++seed) {
                for (const bool aIsPlayer : {true, false}) {
                    const std::string& player = aIsPlayer ? heroes[a]->id : heroes[b]->id;
                    const std::string& enemy = aIsPlayer ? heroes[b]->id : heroes[a]->id;
                    const std::optional<bool> won = FightTally::PlayFight(static_cast<std::uint64_t>(seed), Duel(player, enemy));
                    if (!won) {
                        ++unfinished;
                        std::fprintf(stderr, "%s vs %s seed %d never ended\n", player.c_str(), enemy.c_str(), seed);
                        continue;
                    }
                    const bool aWon = *won == aIsPlayer;
                    ++played[heroes[a]->id];
                    ++played[heroes[b]->id];
                    ++wins[aWon ? heroes[a]->id : heroes[b]->id];
                    ++table[aWon ? a : b][aWon ? b : a];
                }
            }
        }
    }
    std::printf("%-14s %6s %7s %6s %6s\n", "hero", "price", "rarity", "duels", "won %");
    for (const auto* hero : heroes) {
        const int n = played[hero->id];
        std::printf("%-14s %6d %7d %6d %6.0f\n", hero->id.c_str(), hero->gold, static_cast<int>(hero->rarity), n,
                    n > 0 ? 100.0 * wins[hero->id] / n : 0.0);
    }
    // Row beat column, out of 2 x seeds duels.
    std::printf("\n%-14s", "wins vs");
    for (std::size_t b = 0; b < heroes.size(); ++b) std::printf(" %4.4s", heroes[b]->id.c_str());
    std::printf("\n");
    for (std::size_t a = 0; a < heroes.size(); ++a) {
        std::printf("%-14s", heroes[a]->id.c_str());
        for (std::size_t b = 0; b < heroes.size(); ++b) a == b ? std::printf("    -") : std::printf(" %4d", table[a][b]);
        std::printf("\n");
    }
    if (unfinished > 0) std::printf("(%d duels never ended)\n", unfinished);
    return 0;
}

int Demo(int seeds) {
    const Engine::Json teams = Engine::AssetFiles::ReadJson(Quellor::Game::FightScene::FightAsset);
    int players = 0, enemies = 0, unfinished = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        const std::optional<bool> won = FightTally::PlayFight(static_cast<std::uint64_t>(seed), teams);
        if (!won)
            ++unfinished;
        else
            (*won ? players : enemies)++;
    }
    std::printf("demo fight over %d seeds: players %d, enemies %d%s\n", seeds, players, enemies,
                unfinished > 0 ? (", " + std::to_string(unfinished) + " never ended").c_str() : "");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    int arg = 1;
    std::string mode = "levels";
    if (argc > 1 && std::strncmp(argv[1], "--", 2) == 0) {
        mode = argv[1] + 2;
        arg = 2;
    }
    const int defaultSeeds = mode == "duels" ? 3 : 20;
    const int seeds = argc > arg ? std::atoi(argv[arg]) : defaultSeeds;
    if (seeds < 1 || (mode != "levels" && mode != "duels" && mode != "demo")) {
        std::fprintf(stderr, "usage: balance [--duels|--demo] [seeds]; the seed count must be at least 1\n");
        return 2;
    }
    // The runs' own lines would bury the table; errors still show.
    Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
    if (mode == "duels") return Duels(seeds);
    if (mode == "demo") return Demo(seeds);
    return Levels(seeds, argc > arg + 1 ? argv[arg + 1] : "");
}
