// Renders the fight scene mid-fight on the offscreen driver and checks that the board and the
// characters were drawn, each side on its own half of the picture, in the colours the frame gave
// them. Positions are read from the scene's objects, so the check follows the scene's layout.
#include <gtest/gtest.h>

#include "engine/render/BoardPlane.h"
#include "engine/render/ShapeRenderer.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterBoardView.h"
#include "game/battle/CharacterData.h"
#include "game/battle/CombatManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/expedition/EnemyManager.h"
#include "game/scenes/FightScene.h"
#include "game/scenes/GameScenes.h"
#include "tests/engine/sdl/FramePrediction.h"

using namespace Engine;
using Quellor::Game::CharacterBase;
using Quellor::Game::CharacterBoardView;
using Quellor::Game::FightScene;
using Quellor::Game::GameScenes;

namespace {

constexpr int Tolerance = 6; // a few blended layers of 8-bit rounding

class FightSceneScreenshotTest : public SdlTests::SdlFixture {
protected:
    FightSceneScreenshotTest() { buildScene = false; }

    struct Seen {
        int visible = 0; // sample points where the element is on top
        int wrong = 0;   // ... whose pixel is not the predicted colour
        std::string firstWrong;
    };

    // Samples the element's drawn bounds; where it is the topmost polygon, the picture must show
    // the predicted colour.
    Seen Look(const PngImage& shot, const RenderFrame& frame, const Object* source) {
        Seen seen;
        for (const RenderCommand* c : frame.CommandsOf(source)) {
            if (c->type != RenderCommandType::Polygon) continue;
            Rect b = frame.Bounds(*c);
            for (int i = 1; i < 8; ++i) {
                for (int j = 1; j < 8; ++j) {
                    Vector2 p{std::floor(b.x + b.width * static_cast<float>(i) / 8) + 0.5f,
                              std::floor(b.y + b.height * static_cast<float>(j) / 8) + 0.5f};
                    SdlTests::Prediction pr = SdlTests::Predict(frame, p, SdlTests::HostClear());
                    if (!pr.known || pr.top == nullptr || pr.top->source != source) continue;
                    ++seen.visible;
                    SdlTests::Rgb actual = SdlTests::PixelAt(shot, p.x, p.y), expected = SdlTests::ToRgb(pr.color);
                    if (!SdlTests::Near(actual, expected, Tolerance) && seen.wrong++ == 0)
                        seen.firstWrong = "at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + "): " +
                                          SdlTests::Describe(actual) + " instead of " + SdlTests::Describe(expected);
                }
            }
        }
        return seen;
    }
};

TEST_F(FightSceneScreenshotTest, TheBoardAndBothTeamsAreDrawnWhereTheLayoutPutsThem) {
    Attach();
    GameScenes::RegisterAll();
    SceneManager::LoadScene(GameScenes::BaseSceneIndex);
    SceneManager::LoadSceneAsync(FightScene::SceneName, LoadSceneMode::Additive).Forget();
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
    Seen boardSeen = Look(shot, frame, board);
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
            Seen seen = Look(shot, frame, body);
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
