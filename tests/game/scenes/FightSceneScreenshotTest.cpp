// Renders the fight scene mid-fight on the offscreen driver and checks that the board and the
// characters were drawn, each side on its own half of the picture, in the colours the frame gave
// them. Positions are read from the scene's objects, so the check follows the scene's layout.
#include <gtest/gtest.h>

#include "engine/render/BoardPlane.h"
#include "engine/render/ShapeRenderer.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterBoardView.h"
#include "game/battle/CombatManager.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/content/CharacterData.h"
#include "engine/platform/LaunchOptions.h"
#include "game/scenes/FightScene.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/scenes/FramePrediction.h"

using namespace Engine;
using Quellor::Game::CharacterBase;
using Quellor::Game::CharacterBoardView;
using Quellor::Game::FightScene;
using Quellor::Game::GameScenes;

namespace {

class FightSceneScreenshotTest : public SdlTests::SdlFixture {
protected:
    FightSceneScreenshotTest() { buildScene = false; }
};

TEST_F(FightSceneScreenshotTest, TheBoardAndBothTeamsAreDrawnWhereTheLayoutPutsThem) {
    Attach();
    GameScenes::RegisterAll();
    // Opened as `--scene fight` opens it: the scene service loads it instead of the first level.
    Engine::LaunchOptions::startScene = FightScene::SceneName;
    SceneManager::LoadScene(GameScenes::BaseSceneIndex);
    ASSERT_TRUE(RunUntil(
        [] {
            auto* scene = FindObjectOfType<FightScene>();
            return scene != nullptr && scene->combat && scene->combat->isCombat;
        },
        600))
        << "the fight starts";
    StepSeconds(3.0); // mid-fight: the fronts have met
    FightScene* scene = FindObjectOfType<FightScene>();
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(scene->IsOver());
    PngImage shot = Shoot("fight_scene.png");
    const RenderFrame& frame = renderer->lastFrame(); // the frame in the picture

    auto* board = FindObjectOfType<BoardPlane>();
    ASSERT_NE(board, nullptr);
    SdlTests::Seen boardSeen = SdlTests::Look(shot, frame, board);
    EXPECT_GT(boardSeen.visible, 20);
    EXPECT_EQ(boardSeen.wrong, 0) << boardSeen.firstWrong;

    // Every living character's body is drawn in its side's colour, the player's on the left half
    // and the enemy's on the right, as the cells put them before the fronts met.
    const float middle = static_cast<float>(shot.width) / 2;
    int drawn = 0, seenBodies = 0;
    auto check = [&](const std::vector<CharacterBase*>& side, bool left) {
        for (CharacterBase* c : side) {
            if (c->IsDead()) continue;
            SCOPED_TRACE(c->GetCharacterData()->id);
            auto* view = c->GetComponent<CharacterBoardView>();
            ASSERT_NE(view, nullptr);
            const ShapeRenderer* body = view->body.Get();
            ASSERT_NE(body, nullptr);
            auto commands = frame.CommandsOf(body);
            ASSERT_FALSE(commands.empty()) << "in the camera's view";
            ++drawn;
            const Rect b = frame.Bounds(*commands[0]);
            if (std::abs(c->transform().position().x) > 1.5f) {
                EXPECT_EQ(b.x + b.width / 2 < middle, left);
            }
            SdlTests::Seen seen = SdlTests::Look(shot, frame, body);
            seenBodies += seen.visible > 0 ? 1 : 0;
            EXPECT_EQ(seen.wrong, 0) << seen.firstWrong;
        }
    };
    check(scene->players->LiveCharacters(), true);
    check(scene->enemies->LiveCharacters(), false);
    EXPECT_GE(drawn, 8);
    EXPECT_GE(seenBodies, drawn / 2);
}

} // namespace
