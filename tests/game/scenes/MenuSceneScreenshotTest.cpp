// Renders the menu's main screen for a returning player (a run in progress, a few finished runs,
// some gold and gems) on the offscreen driver at 540x960 and checks what a player must be able to
// read: every label drawn inside its rectangle, on screen, wide enough for its text, and no two
// labels on top of each other.
#include <gtest/gtest.h>

#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"
#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "game/expedition/ExpeditionEntity.h"
#include "game/expedition/ExpeditionHistoryEntity.h"
#include "game/mainmenu/BaseScreen.h"
#include "game/mainmenu/ContinueGameWindow.h"
#include "game/mainmenu/LevelUpWindow.h"
#include "game/mainmenu/PlayButton.h"
#include "game/mainmenu/MenuScene.h"
#include "game/mainmenu/MenuUIController.h"
#include "game/progression/PlayerLevelSystem.h"
#include "game/progression/RewardSystem.h"
#include "game/scenes/GameScenes.h"
#include "tests/engine/sdl/ScreenChecks.h"
#include "tests/game/scenes/FramePrediction.h"

using namespace Engine;
using Quellor::Game::GameScenes;
using Tovane::BaseServices::TovaneServices;

namespace {

class MenuSceneScreenshotTest : public SdlTests::SdlFixture {
protected:
    // Keeps the fixture from building a scene of its own; each test loads the menu itself once the
    // renderer is attached and the start scene is set.
    MenuSceneScreenshotTest() { buildScene = false; }
    void TearDown() override {
        // The start scene is a static option that outlives the test. Left set, it would send later
        // tests in the same process into the menu.
        Engine::LaunchOptions::startScene.clear();
        SdlFixture::TearDown();
    }

    // Fills the save with what the menu shows for a returning player. It must run after the
    // services exist and before the menu is built, because the labels are made from this data.
    // Each entity is created, fetched, changed and then set again so that the changes are stored.
    static void ReturningPlayer() {
        auto* save = TovaneServices::SaveService();
        save->CreateTypeData<Quellor::Game::ExpeditionEntity>(Quellor::Game::ExpeditionEntity::Key);
        auto run = save->GetTypeData<Quellor::Game::ExpeditionEntity>();
        Quellor::Game::GameCharacterData hero;
        hero.characterId = "barbarian";
        hero.itemdIds = {"long_sword"};
        run->characterDatas = {hero};
        run->health = 3;
        // An unfinished run is what makes the play button offer the continue window instead of
        // starting a level.
        run->isCompleted = false;
        run->combatResults = std::vector<Quellor::Game::CombatHistory>{{Quellor::Game::CombatType::Player, true}};
        save->SetTypeData(run);
        save->CreateTypeData<Quellor::Game::ExpeditionHistoryEntity>(Quellor::Game::ExpeditionHistoryEntity::Key);
        auto history = save->GetTypeData<Quellor::Game::ExpeditionHistoryEntity>();
        Quellor::Game::GameCharacterData archer;
        archer.characterId = "archer";
        // The four entries carry the number pairs (0, 1) to (3, 4), so the history rows differ
        // from each other.
        for (int i = 0; i < 4; ++i) history->historyDatas.push_back({{hero, archer, hero}, i, i + 1});
        save->SetTypeData(history);
        auto* currency = TovaneServices::CurrencyService();
        currency->ModifyCurrency("gold", 12345, false);
        currency->ModifyCurrency("gem", 87, false);
        currency->ModifyCurrency("exp", 150, false);
    }

    // Every label under `root` that shows: on screen, wide enough for its text, drawn in its colour,
    // and clear of every other label.
    static void ExpectReadable(const PngImage& shot, const RenderFrame& frame, const Transform& root, std::size_t atLeast) {
        std::vector<const Text*> labels;
        // Only labels a player would read are kept: not empty, under the given root, more than
        // half opaque, in a group that has finished fading in, and not cut off by a scroll view.
        // The others would fail the checks below without being a fault of the layout.
        for (const Text* text : FindObjectsOfType<Text>())
            if (!text->text().empty() && text->transform().IsChildOf(root) && text->color().a > 0.5f &&
                CanvasGroup::GroupAlpha(text->gameObject()) > 0.99f && !ClippedByItsView(*text))
                labels.push_back(text);
        // Guards against an empty pass: if the filter dropped every label, the loop below would
        // have nothing to check and the test would succeed.
        ASSERT_GE(labels.size(), atLeast);
        const Rect screen{0, 0, static_cast<float>(shot.width), static_cast<float>(shot.height)};
        for (const Text* text : labels) {
            SCOPED_TRACE(text->gameObject().name + " '" + text->text() + "'");
            const Rect r = text->rectTransform()->ScreenRect();
            // Two opposite corners are enough, since the rectangle is aligned with the screen.
            EXPECT_TRUE(screen.Contains({r.xMin(), r.yMin()}) && screen.Contains({r.xMax(), r.yMax()})) << "on screen";
            // One pixel of slack allows for rounding: in a rectangle 100 wide, a text of 101
            // passes and one of 101.5 fails.
            EXPECT_LE(text->preferredWidth(), r.width + 1) << "the text fits its rectangle";
            EXPECT_FALSE(frame.CommandsOf(text).empty());
            // A draw command does not prove that the text can be seen, as something may cover it.
            // So pixels in the label's own colour are counted in the picture, and more than 8 must
            // be found.
            EXPECT_GT(SdlTests::LitPixels(shot, text->rectTransform()->ScreenRect(), text->color()), 8) << "drawn in its colour";
        }
        SdlTests::ExpectNoOverlaps(labels);
    }

    // A label scrolled out of, or cut by the edge of, the masked view it sits in is not read.
    static bool ClippedByItsView(const Text& text) {
        // Starts at the parent and lets the nearest mask decide; masks further out are not looked
        // at. Both corners must lie inside the view, so a label cut in half counts as clipped.
        // With no mask above it, nothing is clipped.
        for (const Transform* t = text.transform().parent(); t != nullptr; t = t->parent()) {
            if (t->gameObject().GetComponent<RectMask2D>() == nullptr) continue;
            const Rect view = RectTransform::Of(t->gameObject())->ScreenRect();
            const Rect r = text.rectTransform()->ScreenRect();
            return !(view.Contains(r.min()) && view.Contains(r.max()));
        }
        return false;
    }
};

TEST_F(MenuSceneScreenshotTest, EveryLabelOfTheMainScreenIsReadable) {
    Attach();
    GameScenes::RegisterAll();
    Engine::LaunchOptions::startScene = Quellor::Game::MenuScene::SceneName;
    SceneManager::LoadScene(GameScenes::BaseSceneIndex);
    // The services come up before the menu does. Filling the save in this gap is what lets the
    // menu open with the returning player's data.
    ASSERT_TRUE(RunUntil([] { return TovaneServices::CurrencyService() != nullptr; }, 30));
    ReturningPlayer();
    ASSERT_TRUE(RunUntil([] { return FindObjectOfType<Quellor::Game::MenuUIController>() != nullptr; }, 60));
    StepSeconds(2.0);
    PngImage shot = Shoot("menu_main.png");
    // Read straight after the shot, before another frame is drawn, so that the draw commands and
    // the picture describe the same moment.
    const RenderFrame& frame = renderer->lastFrame();

    ExpectReadable(shot, frame, FindObjectOfType<Quellor::Game::MenuUIController>()->transform(), 20);
}

TEST_F(MenuSceneScreenshotTest, TheContinueWindowAndAPlaceholderScreenAreReadable) {
    Attach();
    GameScenes::RegisterAll();
    Engine::LaunchOptions::startScene = Quellor::Game::MenuScene::SceneName;
    SceneManager::LoadScene(GameScenes::BaseSceneIndex);
    ASSERT_TRUE(RunUntil([] { return TovaneServices::CurrencyService() != nullptr; }, 30));
    ReturningPlayer();
    ASSERT_TRUE(RunUntil([] { return FindObjectOfType<Quellor::Game::MenuUIController>() != nullptr; }, 60));
    StepSeconds(1.0);
    auto* menu = FindObjectOfType<Quellor::Game::MenuUIController>();
    // The switch runs on over several frames and is not awaited, so the second that follows gives
    // it time to finish before the picture is taken.
    menu->SwitchScreen(Quellor::Game::MenuUIController::ScreenType::ClaimReward).Forget(*menu);
    StepSeconds(1.0);
    PngImage placeholder = Shoot("menu_chests.png");
    ExpectReadable(placeholder, renderer->lastFrame(),
                   menu->GetScreen(Quellor::Game::MenuUIController::ScreenType::ClaimReward)->transform(), 2);

    // Back on the main screen, where the play button is.
    menu->SwitchScreen(Quellor::Game::MenuUIController::ScreenType::Main).Forget(*menu);
    StepSeconds(1.0);
    auto* play = FindObjectOfType<Quellor::Game::PlayButton>();
    ASSERT_NE(play, nullptr);
    // Called directly and not by a tap, because this test is about the window that opens and not
    // about the button's touch area.
    play->Play();
    StepSeconds(1.0);
    auto* window = FindObjectOfType<Quellor::Game::ContinueGameWindow>();
    ASSERT_NE(window, nullptr);
    PngImage shot = Shoot("continue_window.png");
    ExpectReadable(shot, renderer->lastFrame(), window->transform(), 4);
}

// Uses no returning player: the level-up has to come from the run's experience alone, starting
// from a fresh save.
TEST_F(MenuSceneScreenshotTest, TheLevelUpWindowIsReadable) {
    Attach();
    GameScenes::RegisterAll();
    Engine::LaunchOptions::startScene = Quellor::Game::MenuScene::SceneName;
    SceneManager::LoadScene(GameScenes::BaseSceneIndex);
    ASSERT_TRUE(RunUntil([] { return TovaneServices::CurrencyService() != nullptr; }, 30));
    StepFrames(6); // the level the player saw is remembered before the run's experience arrives
    const std::vector<Quellor::Game::RewardData> rewards{{"gold", std::nullopt, 60}, {"exp", std::nullopt, 120}};
    // The rewards are paid first and then handed over as the finished run's list, so the menu
    // finds the balance already raised and can play the gain up to it.
    Quellor::Game::RewardSystem::Instance()->ClaimRewards(rewards);
    Quellor::Game::RewardSystem::Instance()->SetCollectedExpeditionRewardDatas(rewards);
    Quellor::Game::LevelUpWindow* window = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Looked up again on every try, because the window does not exist until the experience
            // has been shown; the cast of a null pointer gives null and the wait goes on. It also
            // waits out the opening animation, as half-faded labels would be filtered out and the
            // count would fall short.
            window = dynamic_cast<Quellor::Game::LevelUpWindow*>(Quellor::Game::PlayerLevelSystem::Instance()->LevelUpWindow());
            return window != nullptr && !window->IsAnimating();
        },
        1200));
    StepSeconds(1.0);
    PngImage shot = Shoot("level_up.png");
    ExpectReadable(shot, renderer->lastFrame(), window->transform(), 4);
}

} // namespace
