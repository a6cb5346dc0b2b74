// Renders the fight scene mid-fight on the offscreen driver and checks that the board and the
// characters were drawn, each side on its own half of the picture, in the colours the frame gave
// them; that the board fills the portrait frame's width with the player's half at the bottom in
// its own tint; and that no fallen character keeps a bar. Positions are read from the scene's
// objects and the camera's projection, so the check follows the scene's layout.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/render/BoardPlane.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/WorldBar.h"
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

    // Every living character's body is drawn in its side's colour, the player's on the lower part
    // of the picture and the enemy's on the upper, as the cells put them before the fronts met.
    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const float middle = camera->WorldToScreenPoint(board->CellCenter({0, 0, 0})).y;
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
                EXPECT_EQ(b.y + b.height / 2 < middle, left);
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

// The board as a phone shows it: across the frame's width, the player's half nearest the camera
// at the bottom, the halves in two tints; the fallen without bars.
TEST_F(FightSceneScreenshotTest, TheBoardFillsTheWidthWithThePlayersHalfAtTheBottom) {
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
        600));
    // Once someone has fallen.
    ASSERT_TRUE(RunUntil(
        [] {
            for (CharacterBase* c : FindObjectsOfType<CharacterBase>())
                if (c->IsDead()) return true;
            return FindObjectOfType<FightScene>()->IsOver();
        },
        3600));
    StepFrames(30); // the fallen have gone down
    PngImage shot = Shoot("fight_board.png");
    const RenderFrame& frame = renderer->lastFrame();
    auto* board = FindObjectOfType<BoardPlane>();
    ASSERT_NE(board, nullptr);
    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);

    auto commands = frame.CommandsOf(board);
    ASSERT_FALSE(commands.empty());
    float left = frame.Bounds(*commands[0]).xMin(), right = frame.Bounds(*commands[0]).xMax();
    for (const RenderCommand* c : commands) {
        left = std::min(left, frame.Bounds(*c).xMin());
        right = std::max(right, frame.Bounds(*c).xMax());
    }
    EXPECT_GE(right - left, 0.85f * static_cast<float>(shot.width)) << "the board fills the frame's width";
    EXPECT_GE(left, -1.0f);
    EXPECT_LE(right, static_cast<float>(shot.width) + 1.0f) << "and stays inside it";

    // Every player's cell lies below every enemy's cell, and nearer the camera.
    float playerTop = -1e9f, enemyBottom = 1e9f, playerFarthest = -1e9f, enemyNearest = 1e9f;
    int playerSeen = 0, enemySeen = 0;
    for (int x = board->firstCell.x; x < board->firstCell.x + board->columns; ++x) {
        for (int z = board->firstCell.z; z < board->firstCell.z + board->rows; ++z) {
            const Vector3Int cell{x, 0, z};
            const bool player = board->IsInFirstHalf(cell);
            if (!player && !board->IsInSecondHalf(cell)) continue;
            SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(z));
            EXPECT_EQ(player, x < 0) << "the player's half is the cells of x below 0";
            const Vector3 at = camera->WorldToScreenPoint(board->CellCenter(cell));
            if (player) {
                playerTop = std::max(playerTop, at.y);
                playerFarthest = std::max(playerFarthest, at.z);
            } else {
                enemyBottom = std::min(enemyBottom, at.y);
                enemyNearest = std::min(enemyNearest, at.z);
            }
            // Where the cell shows, it has its half's tint: blue-ish for the player, red-ish for the enemy.
            SdlTests::Prediction pr = SdlTests::Predict(frame, {at.x, at.y}, SdlTests::HostClear());
            if (!pr.known || pr.top == nullptr || pr.top->source != board) continue;
            const SdlTests::Rgb pixel = SdlTests::PixelAt(shot, at.x, at.y);
            EXPECT_TRUE(SdlTests::Near(pixel, SdlTests::ToRgb(player ? board->firstHalfColor : board->secondHalfColor),
                                       SdlTests::BlendTolerance))
                << SdlTests::Describe(pixel);
            if (player) EXPECT_GT(pixel.b, pixel.r + 30) << SdlTests::Describe(pixel);
            else EXPECT_GT(pixel.r, pixel.b + 30) << SdlTests::Describe(pixel);
            (player ? playerSeen : enemySeen) += 1;
        }
    }
    EXPECT_LT(playerTop, enemyBottom) << "the player's half is the lower one";
    EXPECT_LT(playerFarthest, enemyNearest) << "and the nearer one";
    EXPECT_GT(playerSeen, 4);
    EXPECT_GT(enemySeen, 4);

    // The fallen are drawn without their bars.
    FightScene* scene = FindObjectOfType<FightScene>();
    int fallen = 0;
    for (CharacterBase* c : FindObjectsOfType<CharacterBase>()) {
        if (!c->IsDead()) continue;
        SCOPED_TRACE(c->GetCharacterData()->id);
        ++fallen;
        auto* view = c->GetComponent<CharacterBoardView>();
        ASSERT_NE(view, nullptr);
        for (const WorldBar* bar : {view->healthBar.Get(), view->shieldBar.Get(), view->manaBar.Get()})
            EXPECT_TRUE(frame.CommandsOf(bar).empty());
        EXPECT_TRUE(frame.CommandsOf(view->starMarker.Get()).empty());
    }
    EXPECT_GT(fallen, 0) << (scene->IsOver() ? "the fight ended first" : "");
}

} // namespace
