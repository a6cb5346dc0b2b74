// The battle scene's screens through played rounds of the first level: which screens show from
// the shop through the intro, the fight and the end screen to the next round, the continue and
// Return buttons pressed by scripted touches where the layout puts them, the restore and clear
// calls of windows and tutorials, the hero sheet on selection, and the end-of-run cup counter.
#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/LevelService/ILevelService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/core/Core.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Text.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CombatManager.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/expedition/CharacterSheetUI.h"
#include "game/expedition/CombatEndUI.h"
#include "game/expedition/CombatUI.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/ExpeditionRoundIndicators.h"
#include "game/expedition/FloatingTextUI.h"
#include "game/expedition/GameInputController.h"
#include "game/expedition/GameUIController.h"
#include "game/expedition/MonsterEncounterUI.h"
#include "game/expedition/PlayerStatsUI.h"
#include "game/expedition/ShopUI.h"
#include "game/expedition/TrophyUI.h"
#include "game/expedition/VersusUI.h"
#include "game/online/LeaderboardSystem.h"
#include "game/online/PlayerDataService.h"
#include "game/scenes/GameScene.h"
#include "tests/game/scenes/BattleSceneFixture.h"
#include "tests/support/EngineFixture.h"
#include "tools/player/ScriptedPlayer.h"

namespace {

using namespace Quellor::Game;
using Tovane::BaseServices::TovaneServices;

class BattleScreensTests : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        input = std::make_unique<Engine::InputSystem>(&source);
    }
    void TearDown() override {
        input.reset();
        EngineFixture::TearDown();
    }

    // The first level's battle scene.
    void Open() {
        GameTests::MarkVideoTutorialSeen();
        GameTests::MarkInRunTutorialsSeen();
        player = std::make_unique<TestSupport::ScriptedPlayer>(App());
        ASSERT_TRUE(player->Open()) << player->Stall();
        // The guest's profile comes from the player store on a worker: waited for here, so that it
        // does not land in the middle of a run and replace the cups a test gave it.
        for (int i = 0; i < 400 && !ProfileReady(); ++i) {
            StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(ProfileReady());
        screens = GameUIController::Instance();
        ASSERT_NE(screens, nullptr);
        combat = CombatManager::Instance();
        run = &player->Run();
    }

    static bool ProfileReady() {
        const PlayerDataService* profiles = PlayerDataService::Instance();
        return profiles != nullptr && profiles->PlayerData() != nullptr && !profiles->IsLoading();
    }

    // A touch on the middle of the element, as a finger would give it.
    void Tap(const Engine::RectTransform& target) {
        const Engine::Rect r = target.ScreenRect();
        source.Touch(0, {r.x + r.width / 2, r.y + r.height / 2});
        source.NextFrame();
        source.Release(0);
        StepFrames(3);
    }

    int FightTexts() const {
        int shown = 0;
        for (FloatingTextUI* text : Engine::FindObjectsOfType<FloatingTextUI>())
            if (text->references.text && text->references.text->text() == GameUIController::FightText) ++shown;
        return shown;
    }

    bool SheetOpen() const {
        Tovane::BaseServices::Windows::Window* window = nullptr;
        return TovaneServices::WindowService()->IsWindowOpen(CharacterSheetUI::WindowId, window);
    }

    // Plays every round to the run's end, continuing between fights as the end screen does.
    void PlayToTheRunsEnd() {
        while (!run->IsGameCompleted()) {
            player->Shop();
            ASSERT_TRUE(FightToItsEnd());
            if (!run->IsGameCompleted()) {
                run->EndRound();
                ASSERT_TRUE(RunUntil([&] { return run->CurrentState == ExpeditionState::Shop; }, 60));
            }
        }
    }

    // Plays the current round's fight from the switch; false when it never ended.
    bool FightToItsEnd() {
        const std::size_t before = combat->CombatResults().size();
        run->SwitchToCombat();
        return RunUntil([&] { return combat->CombatResults().size() > before && !combat->isCombat; }, 20000);
    }

    Engine::ScriptedInputSource source;
    std::unique_ptr<Engine::InputSystem> input;
    std::unique_ptr<TestSupport::ScriptedPlayer> player;
    GameUIController* screens = nullptr;
    CombatManager* combat = nullptr;
    ExpeditionManager* run = nullptr;
};

TEST_F(BattleScreensTests, ARoundGoesFromTheShopThroughTheIntroAndTheFightToTheEndScreenAndTheNextRound) {
    Open();
    ShopUI* shop = screens->shopUI.Get();
    ASSERT_NE(shop, nullptr);
    ::CombatUI* hud = screens->combatUI.Get();
    CombatEndUI* end = screens->combatEndUI.Get();
    auto* strip = Engine::FindObjectOfType<ExpeditionRoundIndicators>();
    ASSERT_NE(strip, nullptr);
    int fightStarts = 0;
    auto starts = combat->onCombatStart.Subscribe([&] { ++fightStarts; });
    ASSERT_NE(run->mainMusic, nullptr);
    EXPECT_TRUE(TovaneServices::AudioService()->IsMusicPlaying(run->mainMusic)) << "the battle music came in with the run";

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The shop phase.
        EXPECT_FALSE(shop->IsHidden());
        EXPECT_TRUE(screens->canOpenShop);
        EXPECT_TRUE(hud->IsHidden());
        EXPECT_TRUE(end->IsHidden());
        EXPECT_TRUE(strip->gameObject().activeInHierarchy());
        EXPECT_FALSE(strip->trophyUIs.empty());

        // The switch: the shop goes, the round's intro comes, and it alone starts the fight.
        player->Shop();
        const bool monster = run->GetRoundData().isMonsterRound;
        run->SwitchToCombat();
        StepFrames(2);
        EXPECT_FALSE(screens->canOpenShop);
        EXPECT_TRUE(shop->IsHidden());
        EXPECT_FALSE(strip->gameObject().activeInHierarchy());
        EXPECT_EQ(screens->monsterEncounterUI->panelGroup->gameObject().activeInHierarchy(), monster);
        EXPECT_EQ(screens->versusUI->gameObject().activeInHierarchy(), !monster);
        EXPECT_FALSE(combat->isCombat);

        // The fight: its HUD and one "Fight!".
        ASSERT_TRUE(RunUntil([&] { return combat->isCombat; }, 600));
        EXPECT_EQ(fightStarts, round + 1);
        EXPECT_FALSE(hud->IsHidden());
        EXPECT_TRUE(hud->gameObject().activeInHierarchy());
        EXPECT_EQ(hud->roundText->text(), "Round " + std::to_string(round + 1));
        if (monster) {
            EXPECT_EQ(hud->enemyStats->playerNameText->text(), ::CombatUI::MonsterHordeName);
        }
        EXPECT_EQ(FightTexts(), 1);
        EXPECT_TRUE(shop->IsHidden());
        EXPECT_FALSE(screens->monsterEncounterUI->panelGroup->gameObject().activeInHierarchy());
        EXPECT_FALSE(screens->versusUI->gameObject().activeInHierarchy());

        // The end screen.
        const std::size_t before = combat->CombatResults().size();
        ASSERT_TRUE(RunUntil([&] { return combat->CombatResults().size() > before && !combat->isCombat; }, 20000));
        ASSERT_FALSE(run->IsGameCompleted());
        EXPECT_TRUE(screens->canOpenShop);
        EXPECT_TRUE(hud->IsHidden());
        EXPECT_FALSE(end->IsHidden());
        EXPECT_EQ(static_cast<int>(end->trophyUIs.size()), round + 1);
        StepSeconds(1.0);
        EXPECT_FALSE(hud->gameObject().activeInHierarchy()) << "faded out";
        EXPECT_EQ(fightStarts, round + 1) << "no second start";

        // Continue, touched where the button is: the next round's shop five frames later.
        ASSERT_TRUE(end->continueButton->gameObject().activeInHierarchy());
        EXPECT_EQ(end->buttonText->text(), "Continue");
        Tap(*end->continueButton->gameObject().GetComponent<Engine::RectTransform>());
        ASSERT_TRUE(RunUntil([&] { return run->CurrentState == ExpeditionState::Shop; }, 30));
        EXPECT_EQ(run->round, round + 1);
        EXPECT_TRUE(end->IsHidden());
        EXPECT_FALSE(shop->IsHidden());
        StepSeconds(1.0);
        EXPECT_FALSE(end->gameObject().activeInHierarchy());
    }
}

TEST_F(BattleScreensTests, SetupAndCloseRestoreAndClearTheScreensAroundWindowsAndTutorials) {
    Open();
    ShopUI* shop = screens->shopUI.Get();
    screens->CloseAllUIs();
    EXPECT_TRUE(shop->IsHidden());
    EXPECT_TRUE(screens->combatUI->IsHidden());
    EXPECT_TRUE(screens->combatEndUI->IsHidden());
    screens->SetupUIs();
    EXPECT_FALSE(shop->IsHidden()) << "the shop phase gets its shop back";
    // A tutorial that keeps the shop closed keeps it closed through a restore.
    screens->canOpenShop = false;
    screens->SetupUIs();
    EXPECT_TRUE(shop->IsHidden());
    screens->canOpenShop = true;

    // The sheet follows the board's selection; a deselection brings the shop back unless a
    // tutorial keeps it closed.
    GameInputController* board = Engine::FindObjectOfType<GameInputController>();
    ASSERT_NE(board, nullptr);
    CharacterBase* hero = GameCharacterManager::Instance()->LiveCharacters().front();
    board->onCharacterSelected.Raise(*hero);
    EXPECT_TRUE(SheetOpen());
    board->onCharacterSelected.Raise(*hero);
    StepFrames(2);
    EXPECT_TRUE(SheetOpen()) << "the open sheet is reused";
    board->onCharacterDeselected.Raise(*hero);
    StepFrames(30);
    EXPECT_FALSE(SheetOpen());
    EXPECT_FALSE(shop->IsHidden());
    screens->canOpenShop = false;
    board->onCharacterSelected.Raise(*hero);
    board->onCharacterDeselected.Raise(*hero);
    EXPECT_TRUE(shop->IsHidden());
    screens->canOpenShop = true;

    // During a fight a restore brings its HUD and never the shop; clearing hides everything.
    run->SwitchToCombat();
    ASSERT_TRUE(RunUntil([&] { return combat->isCombat; }, 600));
    screens->CloseAllUIs();
    EXPECT_TRUE(screens->combatUI->IsHidden());
    screens->SetupUIs();
    EXPECT_FALSE(screens->combatUI->IsHidden());
    EXPECT_TRUE(shop->IsHidden());
    EXPECT_TRUE(screens->combatEndUI->IsHidden());
}

// The run played to its end: "Return" comes only after the end-of-run sequence.
TEST_F(BattleScreensTests, TheRunsEndShowsReturnOnceItsSequenceIsOver) {
    Open();
    PlayToTheRunsEnd();
    CombatEndUI* end = screens->combatEndUI.Get();
    EXPECT_EQ(end->buttonText->text(), CombatEndUI::ReturnLabel);
    StepFrames(10);
    EXPECT_FALSE(end->continueButton->gameObject().activeInHierarchy()) << "held back until the sequence ends";
    ASSERT_TRUE(RunUntil([&] { return end->continueButton->gameObject().activeInHierarchy(); }, 600));
}

TEST_F(BattleScreensTests, ReturnLoadsTheMenuSceneWhenTheGameHasOne) {
    Open();
    bool menuBuilt = false;
    Engine::SceneManager::Register(2, CombatEndUI::MenuSceneName, [&](Engine::Scene&) { menuBuilt = true; });
    PlayToTheRunsEnd();
    CombatEndUI* end = screens->combatEndUI.Get();
    ASSERT_TRUE(RunUntil([&] { return end->continueButton->gameObject().activeInHierarchy(); }, 600));
    StepSeconds(0.6);
    Tap(*end->continueButton->gameObject().GetComponent<Engine::RectTransform>());
    EXPECT_TRUE(
        RunUntil([&] { return menuBuilt && Engine::SceneManager::GetSceneByName(GameScene::SceneName) == nullptr; }, 600));
    EXPECT_EQ(ExpeditionManager::Instance(), nullptr) << "the menu replaced the battle scene";
}

// A run whose cup change no trophy carries (the sign matches no fight of the run) still shows
// the new count on the counter, not the count before the run.
TEST_F(BattleScreensTests, TheCupCounterShowsTheNewCountWhenNoTrophyFlies) {
    Open();
    PlayToTheRunsEnd();
    bool anyWin = false, anyLoss = false;
    for (const CombatHistory& fight : combat->CombatResults()) (fight.hasWin ? anyWin : anyLoss) = true;
    ASSERT_FALSE(anyWin && anyLoss) << "this seed's run has fights of one outcome only";
    LeaderboardSystem* leagues = LeaderboardSystem::Instance();
    ASSERT_NE(leagues, nullptr);
    leagues->CollectedCup = anyWin ? -3 : 3; // the sign no trophy of the run matches

    CombatEndUI* end = screens->combatEndUI.Get();
    ASSERT_TRUE(RunUntil([&] { return end->continueButton->gameObject().activeInHierarchy(); }, 600));
    EXPECT_TRUE(end->cupCanvasGroup->gameObject().activeInHierarchy());
    const PlayerData* profile = PlayerDataService::Instance() ? PlayerDataService::Instance()->PlayerData() : nullptr;
    const int cups = profile != nullptr ? profile->PlayerCup.value_or(0) : 0;
    EXPECT_EQ(end->cupText->text(), std::to_string(std::max(cups, 0)));
    for (const Engine::Handle<TrophyUI>& trophy : end->trophyUIs)
        EXPECT_TRUE(trophy && trophy->gameObject().activeSelf()) << "none flew";
}

} // namespace

namespace {

// The won fights' trophies fly into the cup counter one after another, and each arrival moves
// the counter its share of the way from the count before the run to the new one. (The flight's
// particle is the UI animation service's default, which the settings do not name yet, so each
// burst lands at once.)
TEST_F(BattleScreensTests, WonTrophiesFlyIntoTheCupCounterAndCountItUp) {
    Open();
    PlayToTheRunsEnd();
    int wins = 0;
    for (const CombatHistory& fight : combat->CombatResults()) wins += fight.hasWin ? 1 : 0;
    ASSERT_GE(wins, 2) << "this seed's run wins at least twice";
    PlayerDataService* profiles = PlayerDataService::Instance();
    ASSERT_NE(profiles, nullptr);
    ASSERT_NE(profiles->PlayerData(), nullptr) << "the guest is signed in with a profile";
    // The league has counted the run: 5 cups won, 25 in all.
    profiles->UpdatePlayerCups(25 - profiles->PlayerData()->PlayerCup.value_or(0));
    LeaderboardSystem::Instance()->CollectedCup = 5;

    CombatEndUI* end = screens->combatEndUI.Get();
    std::vector<std::string> shown;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (end->cupCanvasGroup->gameObject().activeInHierarchy() && (shown.empty() || shown.back() != end->cupText->text()))
                shown.push_back(end->cupText->text());
            return end->continueButton->gameObject().activeInHierarchy() && shown.size() > 1 && shown.back() == "25";
        },
        900));
    std::vector<std::string> expected = {"20"};
    float share = 0;
    for (int i = 0; i < wins; ++i) {
        share += 1.0f / static_cast<float>(wins);
        const std::string count = std::to_string(25 + static_cast<int>(share * 5.0f) - 5);
        if (count != expected.back()) expected.push_back(count);
    }
    EXPECT_EQ(shown, expected);
}

} // namespace

namespace {

// Against a bot the versus screen cycles names from 0.35 s until it reveals the bot at 1.95 s,
// which then stays; against monsters the encounter banner settles at 0.9. Each intro starts its
// fight once, after its fade-out and a further 0.3 s.
TEST_F(BattleScreensTests, TheIntrosSearchRevealAndStartTheFightOnce) {
    Open();
    int fightStarts = 0;
    auto starts = combat->onBeforeCombatStart.Subscribe([&] { ++fightStarts; });
    bool sawVersus = false, sawMonsters = false;
    for (int round = 0; round < 4 && !(sawVersus && sawMonsters) && !run->IsGameCompleted(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        player->Shop();
        const bool monster = run->GetRoundData().isMonsterRound;
        const double switchedAt = Engine::Time::time();
        run->SwitchToCombat();
        if (monster) {
            StepSeconds(2.5);
            EXPECT_NEAR(screens->monsterEncounterUI->mainSection->localScale().x, MonsterEncounterUI::RestingScale, 1e-3);
            sawMonsters = true;
        } else {
            VersusUI* versus = screens->versusUI.Get();
            std::vector<std::string> searching;
            while (Engine::Time::time() - switchedAt < 1.9) {
                StepFrames(1);
                if (versus->searchingName) searching.push_back(versus->enemyNameText->text());
            }
            EXPECT_GE(searching.size(), 60u) << "searching from 0.35 s to 1.95 s";
            StepSeconds(0.2);
            EXPECT_FALSE(versus->searchingName);
            const std::string bot = EnemyManager::Instance()->PlayerName();
            EXPECT_EQ(versus->enemyNameText->text(), bot);
            StepSeconds(1.0);
            EXPECT_EQ(versus->enemyNameText->text(), bot) << "no random name after the reveal";
            sawVersus = true;
        }
        EXPECT_EQ(fightStarts, round) << "not before the intro's end";
        ASSERT_TRUE(RunUntil([&] { return fightStarts > round; }, 120));
        EXPECT_GT(Engine::Time::time() - switchedAt, monster ? 3.37 + 0.3 : 3.35 + 0.3);
        ASSERT_TRUE(RunUntil([&] { return !combat->isCombat && run->CurrentState == ExpeditionState::EndScreen; }, 20000));
        EXPECT_EQ(fightStarts, round + 1);
        if (run->IsGameCompleted()) break;
        run->EndRound();
        ASSERT_TRUE(RunUntil([&] { return run->CurrentState == ExpeditionState::Shop; }, 60));
    }
    EXPECT_TRUE(sawVersus && sawMonsters);
}

} // namespace
