// The welcome tutorial at 540x960 on the offscreen driver, as a fresh player first sees it: the
// dialog box with its speaker, its typed page and its answers inside the box and readable, and
// the tap hand on the first answer without covering the answers' labels.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/expedition/DialogAnswer.h"
#include "game/expedition/GameUIController.h"
#include "game/expedition/TutorialDialog.h"
#include "game/menu/TapTutorialHand.h"
#include "game/tutorials/BaseGameTutorial.h"
#include "game/tutorials/GameTutorialManager.h"
#include "game/tutorials/IngredientCollectTutorial.h"
#include "game/tutorials/ItemTutorial.h"
#include "game/tutorials/MergeCharacterTutorial.h"
#include "game/tutorials/WelcomeTutorial.h"
#include "tests/engine/sdl/ScreenChecks.h"
#include "tests/engine/sdl/SdlFixture.h"
#include "tests/game/scenes/ShopPhaseDriver.h"

namespace {

using SdlTests::Inside;
using SdlTests::LitPixels;
using SdlTests::ScreenRectOf;
using namespace ShopTests;
using namespace Quellor::Game;

// Plays the shop phase until the tutorial dialog opens with its answers, then measures the live
// widgets. The first test lets everything finish typing, takes one picture and checks both the
// layout rectangles and the drawn pixels against it. The second takes no picture: it borrows the
// open dialog's text and first answer as measuring boxes and puts each collected page through
// them. Both need the dialog open first, because the boxes they measure come from it.
class TutorialDialogScreenshotTest : public ShopPhaseDriver<SdlTests::SdlFixture> {
protected:
    // Set in the constructor, which gtest runs before SetUp, so both flags already hold when the
    // fixture is set up.
    TutorialDialogScreenshotTest() {
        buildScene = false;
        inRunTutorialsSeen = false;
    }

    // The frame is the dialog box for the page text and the answer's own rectangle for its label.
    // The checks are EXPECTs, so one call can report several faults of the same text.
    void ExpectReadable(const Engine::PngImage& shot, const Engine::Text& text, Engine::Rect frame) {
        SCOPED_TRACE(text.gameObject().name + " '" + text.text() + "'");
        EXPECT_TRUE(Inside(ScreenRectOf(text), frame));
        EXPECT_GE(text.resolvedFontSize(), 16) << "legible on a phone";
        // One unit of slack absorbs rounding: in a box 40 high, text needing 41 still passes and
        // 42 fails.
        EXPECT_LE(text.preferredHeight(), ScreenRectOf(text).height + 1) << "the whole text fits its box";
        // Counts pixels of the text's own colour in the picture, so the text must not change
        // between the shot and this call.
        EXPECT_GT(LitPixels(shot, ScreenRectOf(text), text.color()), 20) << "its glyphs are drawn";
    }
};

TEST_F(TutorialDialogScreenshotTest, TheWelcomePageItsAnswersAndTheHandReadClearly) {
    Attach();
    Open({Round({Step(ShopType::CharacterShop, 3, true)})}, 30);
    // A failure inside a helper doesn't end this test body, so it stops here before the dialog is
    // dereferenced.
    ASSERT_FALSE(HasFailure());
    TutorialDialog& dialog = *GameUIController::Instance()->TutorialDialog();
    // Also guards the index in the next wait, which reads Answers()[0].
    ASSERT_TRUE(RunUntil([&] { return dialog.Answers().size() >= 2; }, 300));
    ASSERT_TRUE(
        RunUntil([&] { return dialog.Answers()[0]->GetComponentInChildren<Yst::Game::TapTutorialHand>() != nullptr; }, 60));
    StepSeconds(5.0); // the page and the answers are typed out, the hand pulses
    // No frame is stepped after the shot, so the rectangles read below belong to the same moment
    // as the picture.
    const Engine::PngImage shot = Shoot("tutorial_dialog.png");

    const Engine::Rect screen{0, 0, 540, 960};
    const Engine::Rect box = ScreenRectOf(*dialog.dialogParent.Get());
    EXPECT_TRUE(Inside(box, screen));
    // A half-typed page would be a shorter string than the queued one, so equality proves the
    // typing has finished.
    EXPECT_EQ(dialog.dialogText->text(), dialog.dialogQueue[0].dialogtext) << "typed out";
    ExpectReadable(shot, *dialog.dialogText.Get(), box);
    EXPECT_TRUE(Inside(ScreenRectOf(*dialog.characterImage.Get()), box));
    EXPECT_FALSE(ScreenRectOf(*dialog.characterImage.Get()).Overlaps(ScreenRectOf(*dialog.dialogText.Get())));

    // Holds the rectangles already visited, so each pair of answers is compared once: three
    // answers give 0 + 1 + 2 = 3 comparisons.
    std::vector<Engine::Rect> answers;
    for (const auto& handle : dialog.Answers()) {
        const DialogAnswer& answer = *handle.Get();
        const Engine::Rect r = ScreenRectOf(answer);
        EXPECT_TRUE(Inside(r, box));
        EXPECT_FALSE(r.Overlaps(ScreenRectOf(*dialog.dialogText.Get())));
        for (const Engine::Rect& other : answers) EXPECT_FALSE(r.Overlaps(other));
        answers.push_back(r);
        ExpectReadable(shot, *answer.answerText.Get(), r);
    }

    // The hand points at the first answer from below its label, not over it.
    const DialogAnswer& first = *dialog.Answers()[0].Get();
    const auto* hand = first.GetComponentInChildren<Yst::Game::TapTutorialHand>();
    const Engine::Rect handRect = ScreenRectOf(*hand->hand.Get());
    const Engine::Rect circleRect = ScreenRectOf(*hand->circle.Get());
    EXPECT_TRUE(Inside(handRect, screen));
    // The circle has to overlap the button yet, further down, miss the label's glyphs, which
    // leaves it the button's free area around the text.
    EXPECT_TRUE(circleRect.Overlaps(answers[0])) << "it touches the answer";
    const Engine::Text& label = *first.answerText.Get();
    const Engine::Rect labelRect = ScreenRectOf(label);
    // The area the text really fills, taking it as centred in its rectangle: a label 200 wide with
    // text 120 wide starts (200 - 120) / 2 = 40 in from the left. A different alignment would need
    // a different formula.
    const Engine::Rect glyphs{labelRect.x + (labelRect.width - label.preferredWidth()) / 2,
                              labelRect.y + (labelRect.height - label.preferredHeight()) / 2, label.preferredWidth(),
                              label.preferredHeight()};
    EXPECT_FALSE(handRect.Overlaps(glyphs)) << "the label stays readable";
    EXPECT_FALSE(circleRect.Overlaps(glyphs)) << "the label stays readable";
}

// Every page of every tutorial fits the box's text area, and every answer its button.
TEST_F(TutorialDialogScreenshotTest, EveryTutorialPageFitsTheBox) {
    Open({Round({Step(ShopType::CharacterShop, 3, true)})}, 30);
    ASSERT_FALSE(HasFailure());
    TutorialDialog& dialog = *GameUIController::Instance()->TutorialDialog();
    // The first answer must exist because its text is borrowed below to measure the labels.
    ASSERT_TRUE(RunUntil([&] { return dialog.Answers().size() >= 2; }, 300));
    std::vector<TutorialDialog::DialogData> pages;
    // Pages are gathered by concrete type, so a new tutorial class needs its own cast here for its
    // dialog to be measured.
    for (const auto& copy : GameTutorialManager::Instance()->Copies()) {
        auto add = [&pages](const std::vector<TutorialDialog::DialogData>& more) {
            pages.insert(pages.end(), more.begin(), more.end());
        };
        if (auto* welcome = dynamic_cast<WelcomeTutorial*>(copy.get())) {
            add(welcome->welcomeDialog);
            add(welcome->firstPurchaseDialog);
        }
        if (auto* merge = dynamic_cast<MergeCharacterTutorial*>(copy.get())) add(merge->mergeDialog);
        if (auto* item = dynamic_cast<ItemTutorial*>(copy.get())) add(item->itemDialog);
        if (auto* herb = dynamic_cast<IngredientCollectTutorial*>(copy.get())) add(herb->dialog);
    }
    // Keeps the loop below from passing with nothing to measure if the casts find too few pages.
    ASSERT_GE(pages.size(), 7u);
    Engine::Text& text = *dialog.dialogText.Get();
    Engine::Text& answer = *dialog.Answers()[0]->answerText.Get();
    for (const auto& page : pages) {
        SCOPED_TRACE(page.dialogtext);
        // Text is set and measured with no frame stepped in between, so the result doesn't depend
        // on the typing effect.
        text.SetText(page.dialogtext);
        EXPECT_LE(text.preferredHeight(), ScreenRectOf(text).height + 1);
        for (const std::string& label : page.answers) {
            answer.SetText(label);
            // Labels are measured by width, pages by height. The first answer's box stands in for
            // every answer's, whatever the label's position.
            EXPECT_LE(answer.preferredWidth(), ScreenRectOf(answer).width + 1) << label;
            // A label that fits its width only at a resolved size under 16 still fails.
            EXPECT_GE(answer.resolvedFontSize(), 16) << label;
        }
    }
}

} // namespace
