// The play button and the run history as a player meets them: a new player's tap starts the
// level, a saved run reads "Continue" and is continued or given up through the continue window,
// and the history lists the finished runs newest first.
#include <string>
#include <vector>

#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/ui/Button.h"
#include "game/expedition/ExpeditionEntity.h"
#include "game/expedition/ExpeditionHistoryEntity.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/ExpeditionSaveSystem.h"
#include "game/mainmenu/ContinueGameWindow.h"
#include "game/mainmenu/ExpeditionHistoryCard.h"
#include "game/mainmenu/ExpeditionHistoryCharacterCard.h"
#include "game/mainmenu/PlayButton.h"
#include "tests/game/mainmenu/MenuFixture.h"

namespace {

using namespace Quellor::Game;
using MenuTests::MenuFixture;
using Tovane::BaseServices::TovaneServices;

// A one-star hero for the saved runs. The items are optional, as only the history test looks at
// them.
GameCharacterData Hero(const std::string& id, std::vector<std::string> items = {}) {
    GameCharacterData hero;
    hero.characterId = id;
    hero.starCount = 1;
    hero.coordinate = {-1, 0, 0};
    hero.itemdIds = std::move(items);
    return hero;
}

class MenuPlayTests : public MenuFixture {
protected:
    // A run saved part-way: 2 lives, three bot fights and two monster fights won, one bot fight lost.
    static void SaveUnfinishedRun() {
        // The entry is created before it is fetched, so there is one to fill, and it is set again
        // once filled. OpenMenu runs this after the services exist and before the menu appears, so
        // the button already finds the run.
        auto* save = TovaneServices::SaveService();
        save->CreateTypeData<ExpeditionEntity>(ExpeditionEntity::Key);
        auto run = save->GetTypeData<ExpeditionEntity>();
        run->characterDatas = {Hero("barbarian")};
        run->health = 2;
        run->round = 6;
        run->isCompleted = false;
        // Player fights are won at places 1, 3 and 6, which gives the 3 wins the tests expect.
        // Counting monster wins too would give 5, and counting every player fight would give 4, so
        // a wrong rule shows up.
        run->combatResults =
            std::vector<CombatHistory>{{CombatType::Player, true},  {CombatType::Monster, true}, {CombatType::Player, true},
                                       {CombatType::Player, false}, {CombatType::Monster, true}, {CombatType::Player, true}};
        save->SetTypeData(run);
    }
    // Runs are stored oldest first, with the index as health, so a card's health text tells its
    // age: 15 runs give 0 to 14. With zero runs the entry still exists, with an empty list.
    static void SaveHistory(int runs) {
        auto* save = TovaneServices::SaveService();
        save->CreateTypeData<ExpeditionHistoryEntity>(ExpeditionHistoryEntity::Key);
        auto history = save->GetTypeData<ExpeditionHistoryEntity>();
        for (int i = 0; i < runs; ++i)
            history->historyDatas.push_back({{Hero("barbarian", {"long_sword", "no_such_item"}), Hero("archer")}, i, i % 4});
        save->SetTypeData(history);
    }
    // Looked up afresh on each call and dereferenced unchecked, so it may be used only while the
    // menu is open.
    PlayButton& Play() const { return *Engine::FindObjectOfType<PlayButton>(); }
    // The call needs a window to write to; only its yes or no is used.
    static bool ContinueWindowOpen() {
        Tovane::BaseServices::Windows::Window* open = nullptr;
        return TovaneServices::WindowService()->IsWindowOpen(ContinueGameWindow::WindowId, open);
    }
    // The battle counts as reached once its manager exists, which says nothing yet about the run
    // being loaded.
    bool InBattle() {
        return RunUntil([] { return ExpeditionManager::Instance() != nullptr; }, 300);
    }
};

TEST_F(MenuPlayTests, ANewPlayersTapStartsTheLevel) {
    OpenMenu();
    EXPECT_EQ(Play().buttonText->text(), "Battle");
    EXPECT_FALSE(Play().continueGroup->gameObject().activeSelf());
    Tap("PlayButton");
    ASSERT_TRUE(InBattle());
    EXPECT_EQ(Engine::FindObjectOfType<MenuUIController>(), nullptr) << "the menu made way for the battle scene";
}

TEST_F(MenuPlayTests, ThePlayButtonStaysOffWhileTheLevelLoads) {
    OpenMenu();
    // Called directly, not by touch, so the button's state is read before another frame has run.
    Play().Play();
    EXPECT_FALSE(ContinueWindowOpen());
    EXPECT_FALSE(Play().Button()->interactable()) << "a second tap during the load starts nothing";
    ASSERT_TRUE(InBattle());
    EXPECT_EQ(Engine::FindObjectOfType<MenuUIController>(), nullptr) << "the menu made way for the battle scene";
}

TEST_F(MenuPlayTests, ASavedRunIsContinuedThroughTheContinueWindow) {
    // The helper is handed over as the hook and not called first, because the save service does
    // not exist until the base scene is up.
    OpenMenu(SaveUnfinishedRun);
    EXPECT_EQ(Play().buttonText->text(), "Continue");
    EXPECT_TRUE(Play().continueGroup->gameObject().activeSelf());
    EXPECT_EQ(Play().currentHealthText->text(), "2");
    EXPECT_EQ(Play().currentWinText->text(), "3") << "monster rounds are not counted";

    Tap("PlayButton");
    ASSERT_TRUE(ContinueWindowOpen());
    // The second press is a direct call, as a touch might land on the open window instead of the
    // button behind it.
    Play().Play();
    EXPECT_EQ(Engine::FindObjectsOfType<ContinueGameWindow>().size(), 1u) << "a second tap opens no second window";
    // Gives the window time to finish showing, since Tap aims at where the button is at that
    // moment.
    StepSeconds(0.5);
    Tap("ContinueButton");
    ASSERT_TRUE(InBattle());
    // The manager can exist before it has taken over the saved health, so the value is polled. 2
    // is the health saved above.
    ASSERT_TRUE(RunUntil([] { return ExpeditionManager::Instance()->PlayerHealth() == 2; }, 120)) << "the saved run goes on";
}

TEST_F(MenuPlayTests, GivingARunUpFilesItInTheHistoryAndStartsAnew) {
    OpenMenu(SaveUnfinishedRun);
    Tap("PlayButton");
    StepSeconds(0.5);
    Tap("NewRunButton");
    // Read before waiting for the battle, so the run must be filed by the tap itself and the few
    // frames after it.
    const auto history = TovaneServices::SaveService()->GetTypeData<ExpeditionHistoryEntity>();
    ASSERT_EQ(history->historyDatas.size(), 1u);
    EXPECT_EQ(history->historyDatas[0].health, 2);
    EXPECT_EQ(history->historyDatas[0].winCount, 3);
    // The given-up run keeps its entry and is marked completed, which is what stops it from being
    // offered again.
    EXPECT_TRUE(TovaneServices::SaveService()->GetTypeData<ExpeditionEntity>()->isCompleted);
    ASSERT_TRUE(InBattle());
}

TEST_F(MenuPlayTests, TheHistoryListsRunsNewestFirstWithTheItemsThatStillExist) {
    OpenMenu([] { SaveHistory(15); });
    const auto cards = Engine::FindObjectsOfType<ExpeditionHistoryCard>();
    // The order in which the cards are found is taken as their order in the list, so front is the
    // top card. It should hold run 14, the last one saved.
    ASSERT_EQ(cards.size(), 15u);
    EXPECT_EQ(cards.front()->healthText->text(), "14") << "the newest run is on top";
    EXPECT_EQ(cards.back()->healthText->text(), "0");
    EXPECT_FALSE(Find("NoBattleText")->gameObject().activeSelf());
    const auto heroes = Engine::FindObjectsOfType<ExpeditionHistoryCharacterCard>();
    // Two heroes in each of 15 runs.
    ASSERT_EQ(heroes.size(), 30u);
    int items = 0;
    // The first hero of the top card was saved with long_sword and no_such_item. Unused slots stay
    // as inactive objects, so active slots are counted, not the size of the list.
    for (const auto& slot : heroes.front()->itemSlots) items += slot->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(items, 1) << "the item gone from the catalogue is left out";
}

TEST_F(MenuPlayTests, AnEmptyHistorySaysSo) {
    // This covers a history that was saved but is empty, not one that was never saved.
    OpenMenu([] { SaveHistory(0); });
    EXPECT_TRUE(Engine::FindObjectsOfType<ExpeditionHistoryCard>().empty());
    EXPECT_TRUE(Find("NoBattleText")->gameObject().activeSelf());
}

} // namespace
