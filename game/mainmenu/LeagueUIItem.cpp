/*
 * Fills a row from one league's config, skipping a part that is not set; a range of 100 to 199
 * reads "Name (100, 199)".
 */
#include "game/mainmenu/LeagueUIItem.h"

#include <string>

namespace Quellor::Game {

void LeagueUIItem::Init(const LeaderboardLeagueConfig& config) {
    if (Engine::Image* icon = leagueIcon.Get()) icon->SetSprite(config.leagueIcon);
    if (Engine::Text* name = leagueName.Get())
        name->SetText(config.leagueName + " (" + std::to_string(config.minCup) + ", " + std::to_string(config.maxCup) + ")");
}

} // namespace Quellor::Game
