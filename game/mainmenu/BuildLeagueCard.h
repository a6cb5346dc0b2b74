#pragma once
// Builds the main screen's league card between the run history and the play button: the league's
// arena and name and the player's own board row; tapping it opens the league board.
namespace Engine {
class Transform;
}

namespace Quellor::Game {

class FeatureConfig;
class MenuLeadeboardButton;

// Built after the screen bar, so the menu's cups keep flying to the league tab.
// `feature` is the league feature: while it is locked the card names the training grounds.
MenuLeadeboardButton& BuildLeagueCard(Engine::Transform& mainScreen, const FeatureConfig* feature);

} // namespace Quellor::Game
