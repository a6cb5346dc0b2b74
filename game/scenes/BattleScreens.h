#pragma once
// The battle scene's screens, built into its canvas: the screen switcher with the player's stats
// and the round strip of the shop phase, the versus and monster intros, the fight's HUD, the
// combat-end screen, the tutorial dialog and hand, and the templates they spawn. Laid out for a
// 540x960 portrait canvas.
namespace Engine {
class Transform;
}

namespace Quellor::Game {

struct BattleScreens {
    static constexpr const char* TrophyTemplate = "BattleTrophy";
    static constexpr const char* MonsterTrophyTemplate = "BattleMonsterTrophy";
    static constexpr const char* HeartTemplate = "BattleHeart";
    static constexpr const char* RoundMarkerTemplate = "RoundMarker";
    static constexpr const char* RoundSpacerTemplate = "RoundSpacer";
    static constexpr const char* DialogAnswerTemplate = "TutorialDialogAnswer";
    static constexpr const char* SmallRewardCardTemplate = "SmallRewardCard";
    static constexpr const char* BattleMusic = "battle-music";

    // Builds the screens under `canvas` (the scene's root canvas), below the damage numbers and
    // floating texts already there, and wires the run's battle music.
    static void Build(Engine::Transform& canvas);
};

} // namespace Quellor::Game
