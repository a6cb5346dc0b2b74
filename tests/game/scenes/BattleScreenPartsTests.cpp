// The battle screens' parts on a bare scene with the screens' own builder: the round strip around
// the current round, the combat-end screen's trophies and hearts, and the tutorial dialog's pages
// and answers.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CombatManager.h"
#include "game/content/CampaignLevelData.h"
#include "game/expedition/CombatEndUI.h"
#include "game/expedition/DialogAnswer.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/ExpeditionRoundIndicators.h"
#include "game/expedition/GameUIController.h"
#include "game/expedition/TrophyUI.h"
#include "game/expedition/TutorialDialog.h"
#include "game/scenes/BattleScreens.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Quellor::Game;
using State = TrophyUI::State;

// Sprite names the strip is expected to use for a player fight, a monster fight and the place
// before the first round.
constexpr const char* Bot = "icon_barbarian";
constexpr const char* Monster = "icon_goblin";
constexpr const char* Start = "star";

// What one place of the strip shows, reduced to plain values so that a whole strip can be compared
// with a list.
struct Marker {
    std::string sprite;
    State state;
    bool operator==(const Marker&) const = default;
};

// Lets a failed comparison print the markers readably. It has to share the namespace of Marker for
// the test library to find it.
std::ostream& operator<<(std::ostream& out, const Marker& m) {
    return out << "{" << m.sprite << ", " << static_cast<int>(m.state) << "}";
}

// Reads the state back from which picture is active. The win picture is asked first, and a trophy
// showing neither picture counts as locked.
State StateOf(const TrophyUI& trophy) {
    if (trophy.WinTrophy()->gameObject().activeSelf()) return State::Win;
    if (trophy.LoseTrophy()->gameObject().activeSelf()) return State::Lose;
    return State::Locked;
}

class BattleScreenPartsTests : public TestSupport::EngineFixture {
protected:
    // A level of `rounds` rounds (monster rounds where `monsters` says) and the screens over it.
    // The run is never stepped into starting: each test drives the parts itself.
    void Open(const std::vector<bool>& monsters, int maxWins = 3, int lives = 3) {
        // The fixture owns the level because the run is given only a raw pointer to it below, so
        // it has to live as long as the scene uses it.
        level = std::make_unique<CampaignLevelData>();
        for (bool monster : monsters) {
            RoundData round;
            round.isMonsterRound = monster;
            level->RoundDatas.push_back(round);
        }
        level->RoundGolds = {0};
        level->MaxWinCount = maxWins;
        level->MaxHealth = lives;
        LoadTestScene([this](Engine::Scene&) {
            combat = &Engine::GameObject::Create("CombatManager").AddComponent<CombatManager>();
            run = &Engine::GameObject::Create("ExpeditionManager").AddComponent<ExpeditionManager>();
            run->levelData = level.get();
            auto& canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
            canvas.AddComponent<Engine::Canvas>();
            canvas.AddComponent<Engine::CanvasScaler>().referenceResolution = {540, 960};
            BattleScreens::Build(canvas.transform());
        });
        screens = GameUIController::Instance();
        ASSERT_NE(screens, nullptr);
        strip = Engine::FindObjectOfType<ExpeditionRoundIndicators>();
        ASSERT_NE(strip, nullptr);
    }

    // Takes the sprite from the win picture even when that picture is hidden, so a locked or lost
    // marker still tells its kind.
    std::vector<Marker> Strip() const {
        std::vector<Marker> out;
        for (const auto& marker : strip->trophyUIs) {
            const TrophyUI* trophy = marker->GetComponent<TrophyUI>();
            out.push_back({trophy->WinTrophy()->sprite(), StateOf(*trophy)});
        }
        return out;
    }

    // The marker the pin sits on.
    int Pinned() const {
        // Finds the pin by its parent, not by its position on screen. With the pin on none of the
        // markers the result is -1, which no case expects.
        for (std::size_t i = 0; i < strip->trophyUIs.size(); ++i)
            if (strip->pinTransform->parent() == &strip->trophyUIs[i]->transform()) return static_cast<int>(i);
        return -1;
    }

    std::unique_ptr<CampaignLevelData> level;
    CombatManager* combat = nullptr;
    ExpeditionManager* run = nullptr;
    GameUIController* screens = nullptr;
    ExpeditionRoundIndicators* strip = nullptr;
};

TEST_F(BattleScreenPartsTests, TheRoundStripShowsTheRoundsAroundTheCurrentOne) {
    struct Case {
        const char* name;
        int round;
        std::vector<CombatHistory> history;
        std::vector<Marker> expected;
        int pinned;
    };
    const CombatHistory botWin{CombatType::Player, true}, monsterLoss{CombatType::Monster, false};
    // The strip shows up to two rounds behind the current one and two ahead. Round 3 of 0 to 5
    // shows rounds 1 to 5 with the pin on index 2. Round 0 has only the start marker behind it, so
    // a third round ahead fills the five places, while the last round has nothing ahead and leaves
    // three.
    const std::vector<Case> cases = {
        {"the first round",
         0,
         {},
         {{Start, State::Win}, {Bot, State::Locked}, {Monster, State::Locked}, {Bot, State::Locked}, {Bot, State::Locked}},
         1},
        {"round 3 after a won bot fight and a lost monster fight",
         3,
         {botWin, botWin, monsterLoss},
         {{Bot, State::Win}, {Monster, State::Lose}, {Bot, State::Locked}, {Monster, State::Locked}, {Bot, State::Locked}},
         2},
        {"the last round",
         5,
         {botWin, botWin, monsterLoss, botWin, botWin},
         {{Bot, State::Win}, {Bot, State::Win}, {Bot, State::Locked}},
         2},
        {"round 1 past the start marker",
         1,
         {botWin},
         {{Start, State::Win}, {Bot, State::Win}, {Monster, State::Locked}, {Bot, State::Locked}, {Bot, State::Locked}},
         2},
        // A history shorter than the rounds behind (a damaged save): the rounds it does not hold
        // show their kind, locked, instead of a result read from outside the list.
        {"round 3 with one recorded fight",
         3,
         {monsterLoss},
         {{Monster, State::Locked}, {Monster, State::Lose}, {Bot, State::Locked}, {Monster, State::Locked}, {Bot, State::Locked}},
         2},
    };
    // Rounds 1 and 4 are monster rounds. Past markers take their kind from the history instead: in
    // the second case round 1 shows a bot, because the fight recorded for it was against a player.
    // The history is matched from its end, so in the last case the single entry belongs to round
    // 2, and round 1 falls back on the level's kind.
    Open({false, true, false, false, true, false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The history and the round have to be set before OnRoundStart, which rebuilds the strip
        // at once; no frame is stepped before the checks. All cases share one strip, so markers
        // left from the case before would also fail the comparison.
        combat->SetCombatResults(c.history);
        run->SetCurrentRound(c.round);
        strip->OnRoundStart(c.round, run->GetRoundData());
        EXPECT_EQ(Strip(), c.expected);
        EXPECT_EQ(Pinned(), c.pinned);
        EXPECT_EQ(strip->betweenUIs.size(), c.expected.size()) << "a spacer after each marker";
        EXPECT_TRUE(strip->gameObject().activeSelf());
    }
    strip->OnSwitchToCombat(0, run->GetRoundData());
    EXPECT_FALSE(strip->gameObject().activeSelf()) << "the strip belongs to the shop phase";
}

TEST_F(BattleScreenPartsTests, TheEndScreenShowsAPlaceForEveryWinToReachAndEveryLife) {
    // Four wins to reach in a level of two rounds: the places past the rounds are bot places.
    Open({false, true}, 4, 3);
    CombatEndUI* end = screens->combatEndUI.Get();
    // One won fight and one life left out of three: the first trophy and the first heart are won,
    // the rest stay locked.
    combat->SetCombatResults({{CombatType::Player, true}});
    run->SetPlayerHealth(1);
    end->Show();
    end->Setup(false);
    StepFrames(1);
    std::vector<std::pair<std::string, State>> trophies;
    for (int i = 0; i < end->trophiesParent->childCount(); ++i) {
        const Engine::GameObject& child = end->trophiesParent->GetChild(i)->gameObject();
        // The child's name tells which template it was made from, which is how a monster place is
        // told from a bot place.
        trophies.emplace_back(child.name, StateOf(*child.GetComponent<TrophyUI>()));
    }
    const std::vector<std::pair<std::string, State>> expected = {{BattleScreens::TrophyTemplate, State::Win},
                                                                 {BattleScreens::MonsterTrophyTemplate, State::Locked},
                                                                 {BattleScreens::TrophyTemplate, State::Locked},
                                                                 {BattleScreens::TrophyTemplate, State::Locked}};
    EXPECT_EQ(trophies, expected);
    EXPECT_EQ(end->trophyUIs.size(), 1u) << "only fought fights are kept";
    std::vector<State> hearts;
    for (int i = 0; i < end->heartsParent->childCount(); ++i)
        hearts.push_back(StateOf(*end->heartsParent->GetChild(i)->gameObject().GetComponent<TrophyUI>()));
    EXPECT_EQ(hearts, (std::vector<State>{State::Win, State::Locked, State::Locked}));
    // The group follows the latest fight in the history, not the argument of Setup, which is false
    // here and in the second set-up below, where a lost fight swaps the groups.
    EXPECT_TRUE(end->winGroup->activeSelf());
    EXPECT_FALSE(end->loseGroup->activeSelf());

    // They pop in one after another from 0.5 s.
    EXPECT_EQ(end->trophiesParent->GetChild(0)->localScale().x, 0.0f);
    // Each trophy starts 0.1 s after the one before: 0.5, 0.6, 0.7 and 0.8 s. Here the first is
    // well under way and the fourth has not begun.
    StepSeconds(0.7);
    EXPECT_GT(end->trophiesParent->GetChild(0)->localScale().x, 0.5f);
    EXPECT_EQ(end->trophiesParent->GetChild(3)->localScale().x, 0.0f) << "the fourth waits until 0.8 s";
    // About 1.2 s in all, which leaves the fourth trophy 0.4 s to reach full size.
    StepSeconds(0.5);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(end->trophiesParent->GetChild(i)->localScale().x, 1.0f, 0.01f);

    // A second set-up rebuilds the rows rather than adding to them.
    combat->SetCombatResults({{CombatType::Player, true}, {CombatType::Monster, false}});
    end->Setup(false);
    StepFrames(2);
    EXPECT_EQ(end->trophiesParent->childCount(), 4);
    EXPECT_EQ(end->trophyUIs.size(), 2u);
    EXPECT_FALSE(end->winGroup->activeSelf());
    EXPECT_TRUE(end->loseGroup->activeSelf());
}

// Runs the tutorial dialog inside the same screens, over a level of a single round. Tests open it
// with Setup, let time pass for the fade and the typing, and press answers through the helpers
// below.
class TutorialDialogTests : public BattleScreenPartsTests {
protected:
    void SetUp() override {
        BattleScreenPartsTests::SetUp();
        Open({false});
        dialog = screens->TutorialDialog();
        ASSERT_NE(dialog, nullptr);
    }

    // An answer that no longer exists is listed as "(gone)", so it shows up in a comparison
    // instead of being read through a null pointer.
    std::vector<std::string> AnswerTexts() const {
        std::vector<std::string> out;
        for (const auto& answer : dialog->Answers()) out.push_back(answer ? answer->answerText->text() : "(gone)");
        return out;
    }

    // Calls the button's click handler directly, without a touch. The index refers to the page
    // shown at the moment of the call, since an answer can replace the whole list.
    void Answer(std::size_t index) {
        ASSERT_LT(index, dialog->Answers().size());
        dialog->Answers()[index]->BaseOnClick();
    }

    bool BoxShown() const { return dialog->dialogParent->gameObject().activeSelf(); }

    TutorialDialog* dialog = nullptr;
    // The page and answer indices in the order the dialog's callback reported them, both counted
    // from zero.
    std::vector<std::pair<int, int>> answered;
};

TEST_F(TutorialDialogTests, PagesAreTypedAndEachAnswerReportsItsPageAndMovesOn) {
    dialog->Setup(
        {{"Welcome, hero!", {"Hello", "Skip"}}, {"Buy a hero.", {"Got it"}}, {"Watch the fight.", {}}},
        [this](int page, int answer) { answered.emplace_back(page, answer); }, "icon_archer");
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(dialog->characterImage->sprite(), "icon_archer");
    // The opening fade is still running at 0.2 s and over by 0.35 s, when the buttons are there
    // and the text has begun.
    StepSeconds(0.2);
    EXPECT_TRUE(dialog->Answers().empty()) << "the first page waits for the fade";
    StepSeconds(0.15);
    EXPECT_EQ(AnswerTexts().size(), 2u) << "the buttons come at once";
    // Compared by length only, so the check doesn't depend on the exact typing speed: fewer than
    // 14 characters at 0.35 s, all of them by 1.05 s.
    const std::string partial = dialog->dialogText->text();
    EXPECT_LT(partial.size(), std::string("Welcome, hero!").size()) << "still typing";
    StepSeconds(0.7);
    EXPECT_EQ(dialog->dialogText->text(), "Welcome, hero!");
    EXPECT_EQ(AnswerTexts(), (std::vector<std::string>{"Hello", "Skip"}));

    // The second answer of the first page reports {0, 1} and leads to the next page like the first
    // would. That page's button is there without any time passing, as the fade belongs only to the
    // opening.
    Answer(1);
    EXPECT_EQ(answered, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(dialog->Answers().size(), 1u);
    StepSeconds(0.1);
    Answer(0); // while the page is still being typed
    EXPECT_EQ(answered, (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}}));
    // Long enough for the whole last page to be typed. Letters still coming from the page before
    // would spoil the exact match.
    StepSeconds(1.0);
    EXPECT_EQ(dialog->dialogText->text(), "Watch the fight.") << "the next page's typing replaced the old one";
    EXPECT_TRUE(dialog->Answers().empty()) << "a page without answers waits for its opener";
    EXPECT_TRUE(BoxShown());

    dialog->Close();
    // Closing fades too, so the box is checked only after the fade has had time to end.
    StepSeconds(0.6);
    EXPECT_FALSE(BoxShown());
}

TEST_F(TutorialDialogTests, AClosedDialogStaysClosed) {
    // Closed during its opening fade: the fade's end must not bring the first page back.
    dialog->Setup({{"First page", {"Next"}}}, {});
    // Well inside the opening fade, which is still running at 0.2 s.
    StepSeconds(0.1);
    dialog->Close();
    // Waits past the point where the fade would have ended and the first page appeared, so a page
    // arriving late would be caught.
    StepSeconds(1.0);
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(dialog->Answers().empty());
    EXPECT_TRUE(dialog->dialogText->text().empty());
    EXPECT_EQ(dialog->canvasGroup->alpha, 0.0f);

    // The last page's callback closes the dialog itself; the box still ends hidden, and without
    // a sprite the picture stays as it was.
    const std::string picture = dialog->characterImage->sprite();
    // Close is called here from within the answer's own click, while the dialog is still handling
    // it. Moving on from the last page afterwards must not undo the closing.
    dialog->Setup({{"Only page", {"Done"}}}, [this](int, int) { dialog->Close(); });
    // Past the opening fade, so the button that Answer presses exists.
    StepSeconds(0.4);
    EXPECT_EQ(dialog->characterImage->sprite(), picture);
    Answer(0);
    StepSeconds(0.6);
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(dialog->Answers().empty());
}

} // namespace
