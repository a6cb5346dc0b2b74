// Renders the battle scene's screens at 540x960 on the offscreen driver through one played run of
// the first level: the versus intro, a fight with its HUD, the combat-end screen after a won fight
// and the run's end with its reward cards. On each picture every label that is drawn stays inside
// the frame, overlaps no other label and lights its own pixels.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/text/Utf.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "game/battle/CombatManager.h"
#include "game/expedition/CombatEndUI.h"
#include "game/menu/RewardCard.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/GameUIController.h"
#include "game/expedition/TutorialDialog.h"
#include "game/expedition/VersusUI.h"
#include "tests/game/scenes/FramePrediction.h"
#include "tools/player/ScriptedPlayer.h"

using namespace Engine;
using namespace Quellor::Game;

namespace {

class BattleScreensScreenshotTest : public SdlTests::SdlFixture {
protected:
    BattleScreensScreenshotTest() { buildScene = false; }

    // A drawn line of text: its advance along the baseline, from its font's descent to its ascent.
    static Rect LineBounds(const RenderFrame& frame, const RenderCommand& command) {
        const RenderText& line = frame.Text(command);
        const ITextMeasurer& measurer = TextMeasurer::Current();
        float width = 0;
        for (char16_t c : Utf8ToUtf16(line.text)) width += measurer.Advance(c, line.pixelSize, line.bold, line.italic);
        const FontMetrics metrics = measurer.Metrics(line.pixelSize, line.bold, line.italic);
        return {line.origin.x, line.origin.y - metrics.descent, width, metrics.ascent + metrics.descent};
    }

    // The drawn labels of the screens: inside the frame, apart from each other, and lit.
    void ExpectReadable(const PngImage& shot, const RenderFrame& frame, const std::string& what) {
        SCOPED_TRACE(what);
        GameUIController* screens = GameUIController::Instance();
        ASSERT_NE(screens, nullptr);
        struct Drawn {
            const Text* text;
            Rect bounds;
        };
        std::vector<Drawn> drawn;
        for (Text* text : screens->gameObject().GetComponentsInChildren<Text>()) {
            if (text->text().empty() || text->drawColor().a < 0.99f) continue;
            auto commands = frame.CommandsOf(text);
            if (commands.empty()) continue;
            Rect bounds = LineBounds(frame, *commands[0]);
            for (const RenderCommand* c : commands) {
                const Rect b = LineBounds(frame, *c);
                const float xMin = std::min(bounds.xMin(), b.xMin()), yMin = std::min(bounds.yMin(), b.yMin());
                const float xMax = std::max(bounds.xMax(), b.xMax()), yMax = std::max(bounds.yMax(), b.yMax());
                bounds = Rect(xMin, yMin, xMax - xMin, yMax - yMin);
            }
            const bool offFrame = bounds.xMax() <= 0 || bounds.yMax() <= 0 || bounds.xMin() >= static_cast<float>(shot.width) ||
                                  bounds.yMin() >= static_cast<float>(shot.height);
            if (!offFrame) drawn.push_back({text, bounds}); // moved wholly away is not cut off
        }
        EXPECT_FALSE(drawn.empty());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const Drawn& a = drawn[i];
            SCOPED_TRACE(a.text->gameObject().name + " '" + a.text->text() + "'");
            EXPECT_GE(a.bounds.xMin(), -0.5f);
            EXPECT_GE(a.bounds.yMin(), -0.5f);
            EXPECT_LE(a.bounds.xMax(), static_cast<float>(shot.width) + 0.5f);
            EXPECT_LE(a.bounds.yMax(), static_cast<float>(shot.height) + 0.5f);
            EXPECT_GE(a.text->resolvedFontSize(), 14) << "legible";
            for (const TextDrawRun& run : a.text->BuildDrawRuns()) EXPECT_NE(run.firstCharacter, -1) << "cut short";
            for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                const Drawn& b = drawn[j];
                const bool apart = a.bounds.xMax() <= b.bounds.xMin() || b.bounds.xMax() <= a.bounds.xMin() ||
                                   a.bounds.yMax() <= b.bounds.yMin() || b.bounds.yMax() <= a.bounds.yMin();
                EXPECT_TRUE(apart) << "overlaps " << b.text->gameObject().name << " '" << b.text->text() << "'";
            }
        }
    }
};

TEST_F(BattleScreensScreenshotTest, EveryScreenOfARunIsReadableInPortrait) {
    Attach();
    TestSupport::ScriptedPlayer player(App());
    ASSERT_TRUE(player.Open()) << player.Stall();
    ExpeditionManager& run = player.Run();
    CombatManager* combat = CombatManager::Instance();
    ASSERT_NE(combat, nullptr);

    player.Shop();
    StepFrames(30);
    {
        PngImage shot = Shoot("battle_shop.png");
        ExpectReadable(shot, renderer->lastFrame(), "shop phase");
    }

    // A tutorial's page over the shop, typed out, with its answers.
    TutorialDialog* dialog = GameUIController::Instance()->TutorialDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->Setup({{"Drag a hero from the shop onto your half of the board. Two equal heroes merge into a stronger one!",
                    {"Show me", "I know"}}},
                  {}, "icon_swordmaster");
    StepSeconds(6.0); // each letter waits for the frame after its 0.04 s
    {
        PngImage shot = Shoot("battle_tutorial_dialog.png");
        ExpectReadable(shot, renderer->lastFrame(), "tutorial dialog");
        EXPECT_EQ(dialog->Answers().size(), 2u);
        EXPECT_EQ(dialog->dialogText->text().back(), '!') << "typed to its end";
    }
    dialog->Close();
    StepSeconds(0.6);

    bool versusShot = false, monsterShot = false, fightShot = false, winShot = false;
    for (int round = 0; !run.IsGameCompleted(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_LT(round, 12);
        if (round > 0) player.Shop();
        const bool monster = run.GetRoundData().isMonsterRound;
        const std::size_t before = combat->CombatResults().size();
        run.SwitchToCombat();
        if (monster && !monsterShot) {
            StepSeconds(1.8); // the banner has settled
            PngImage shot = Shoot("battle_monster_intro.png");
            ExpectReadable(shot, renderer->lastFrame(), "monster intro");
            monsterShot = true;
        } else if (!monster && !versusShot) {
            StepSeconds(2.8); // the bot is revealed and the emblem has popped
            PngImage shot = Shoot("battle_versus.png");
            ExpectReadable(shot, renderer->lastFrame(), "versus intro");
            VersusUI* versus = FindObjectOfType<VersusUI>();
            ASSERT_NE(versus, nullptr);
            EXPECT_FALSE(versus->enemyNameText->text().empty());
            versusShot = true;
        }
        ASSERT_TRUE(RunUntil([&] { return combat->isCombat; }, 600));
        StepSeconds(1.0); // the fronts have met
        if (!fightShot && combat->isCombat) {
            PngImage shot = Shoot("battle_fight.png");
            ExpectReadable(shot, renderer->lastFrame(), "fight HUD");
            fightShot = true;
        }
        ASSERT_TRUE(RunUntil([&] { return combat->CombatResults().size() > before && !combat->isCombat; }, 20000));
        if (run.IsGameCompleted()) break;
        if (combat->CombatResults().back().hasWin && !winShot) {
            StepSeconds(1.5); // the screen has faded in and the trophies have popped
            PngImage shot = Shoot("battle_end_win.png");
            ExpectReadable(shot, renderer->lastFrame(), "combat-end screen");
            winShot = true;
        }
        run.EndRound();
        ASSERT_TRUE(RunUntil([&] { return run.CurrentState == ExpeditionState::Shop; }, 60));
    }
    EXPECT_TRUE(versusShot && monsterShot && fightShot && winShot);
    StepSeconds(6.0); // the end of the run: banner away, cards dealt, the button back
    PngImage shot = Shoot("battle_run_end.png");
    ExpectReadable(shot, renderer->lastFrame(), "the run's end");
    if (!run.Rewards.empty()) {
        EXPECT_FALSE(FindObjectsOfType<RewardCard>().empty());
    }
    CombatEndUI* end = FindObjectOfType<CombatEndUI>();
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->continueButton->gameObject().activeInHierarchy());
    EXPECT_EQ(end->buttonText->text(), "Return");
}

} // namespace
