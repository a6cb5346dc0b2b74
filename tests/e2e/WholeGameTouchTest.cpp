// The whole game as a new player plays it, by touches only: the game starts as the executable
// starts it (the base scene, the scene service choosing the first level), the player pages
// through the video tutorial, buys heroes, places them, fights, continues, picks power-ups until
// the run ends, returns to the menu, watches the rewards fly into the bars and starts the next
// run from the play button. Every touch lands where the screen's layout shows the thing to touch.
// With a display the same script plays in a window, paced for a person to watch.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"
#include "BaseScripts/Runtime/LevelService/ILevelService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "BaseScripts/Runtime/WindowService/Window.h"
#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/Screen.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlWindowHost.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CombatManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/GridController.h"
#include "game/expedition/CharacterShopItemUI.h"
#include "game/expedition/CombatEndUI.h"
#include "game/expedition/DialogAnswer.h"
#include "game/expedition/Ingredient.h"
#include "game/expedition/GameIngredientController.h"
#include "game/menu/RewardCard.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/ExpeditionSaveSystem.h"
#include "game/expedition/GamePowerUpWindow.h"
#include "game/expedition/ItemInventory.h"
#include "game/expedition/ItemShopItemUI.h"
#include "game/expedition/ItemSlotUI.h"
#include "game/expedition/PowerUpCard.h"
#include "game/expedition/ShopUI.h"
#include "game/mainmenu/CurrencyBar.h"
#include "game/mainmenu/ExpeditionHistoryCard.h"
#include "game/mainmenu/MenuUIController.h"
#include "game/mainmenu/PlayButton.h"
#include "game/menu/ButtonManager.h"
#include "game/progression/RewardSystem.h"
#include "game/scenes/GameScenes.h"
#include "game/tutorials/VideoTutorialWindow.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TouchDriver.h"

namespace {

using namespace Quellor::Game;
using TestSupport::TouchDriver;
using Tovane::BaseServices::TovaneServices;

// Holds each frame to its virtual length on the wall clock, so a person can follow the play.
class WallClockPacing : public Engine::IEngineSystem {
public:
    void OnEndOfFrame() override {
        next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(Engine::Time::unscaledDeltaTime()));
        std::this_thread::sleep_until(next);
    }

private:
    std::chrono::steady_clock::time_point next = std::chrono::steady_clock::now();
};

int Number(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? -1 : std::stoi(digits);
}

Tovane::BaseServices::Windows::Window* OpenWindow(const char* id) {
    Tovane::BaseServices::Windows::Window* window = nullptr;
    auto* windows = TovaneServices::WindowService();
    if (windows == nullptr || !windows->IsWindowOpen(id, window)) return nullptr;
    return window;
}

bool Shown(const Engine::GameObject& go) {
    if (!go.activeInHierarchy()) return false;
    for (const Engine::Transform* t = &go.transform(); t != nullptr; t = t->parent())
        if (const auto* g = t->gameObject().GetComponent<Engine::CanvasGroup>())
            if (g->alpha < 0.99f || !g->interactable || !g->blocksRaycasts) return false;
    return true;
}

bool Tappable(const Engine::Component* c) {
    if (c == nullptr || !Shown(c->gameObject())) return false;
    const auto* button = c->GetComponent<Engine::Button>();
    return button == nullptr || button->IsInteractable();
}

// What the player saw of one fight's end screen.
struct FightEnd {
    bool won = false;
    std::string button;
};

class WholeGameTouchTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        Engine::Screen::SetSize(540, 960);
        Engine::Screen::SetDpi(200);
        const char* display = std::getenv("DISPLAY");
        watching = display != nullptr && *display != '\0';
        Engine::SdlWindowOptions options;
        options.offscreen = !watching;
        host = Engine::SdlWindowHost::Create(options);
        if (host == nullptr && watching) {
            watching = false;
            options.offscreen = true;
            host = Engine::SdlWindowHost::Create(options);
        }
        ASSERT_NE(host, nullptr);
        App().SetHost(host.get());
        renderer = Engine::SdlRenderer::Attach(*host);
        ASSERT_NE(renderer, nullptr);
        Engine::VideoPlayer::SetPicturesWanted(true);
        if (watching) App().AddSystem(&pacing);
        input = std::make_unique<Engine::InputSystem>(&source);
        touch = std::make_unique<TouchDriver>(source, [this](int frames) { StepFrames(frames); });
    }

    void TearDown() override {
        if (watching) App().RemoveSystem(&pacing);
        touch.reset();
        input.reset();
        Engine::VideoPlayer::SetPicturesWanted(false);
        renderer.reset();
        App().SetHost(nullptr);
        host.reset();
        EngineFixture::TearDown();
        Engine::Screen::SetSize(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
        Engine::Screen::SetDpi(Engine::Screen::DefaultDpi);
    }

    // Screenshots along the way, kept in the folder QUELLOR_E2E_SHOTS names for a person to look at.
    void Shoot(const std::string& name) {
        const char* folder = std::getenv("QUELLOR_E2E_SHOTS");
        if (folder == nullptr || *folder == '\0') return;
        EXPECT_TRUE(host->Screenshot(std::string(folder) + "/" + name)) << name;
    }

    // The video tutorial: Next through its pages, then Okay.
    bool ConfirmVideoTutorial() {
        if (!RunUntil([] { return OpenWindow(VideoTutorialWindow::VideoTutorialWindowId) != nullptr; }, 600)) return false;
        StepSeconds(1.0);
        Shoot("01_video_tutorial.png");
        for (int page = 0; page < 20 && OpenWindow(VideoTutorialWindow::VideoTutorialWindowId) != nullptr; ++page) {
            if (!touch->TapLabelled("Next") && !touch->TapLabelled("Okay")) StepSeconds(0.5);
            StepSeconds(0.3);
        }
        return OpenWindow(VideoTutorialWindow::VideoTutorialWindowId) == nullptr;
    }

    // The first power-up card of an open power-up window, once the cards are up.
    bool PickPowerUp() {
        auto* window = dynamic_cast<GamePowerUpWindow*>(OpenWindow(GamePowerUpWindow::WindowId));
        if (window == nullptr || window->Cards().empty()) return false;
        PowerUpCard* card = window->Cards().front().Get();
        if (!Tappable(card)) return false;
        if (powerUpsPicked == 0) Shoot("03_power_up_" + std::to_string(powerUpsPicked) + ".png");
        touch->Tap(*Engine::RectTransform::Of(card->gameObject()));
        ++powerUpsPicked;
        StepSeconds(0.5);
        return true;
    }

    // A free player cell, as the board shows it.
    std::optional<Engine::Vector3Int> FreeCell() const {
        const auto taken = GridController::Instance()->GetOccupiedCoordinates();
        for (Engine::Vector3Int cell : GridController::Instance()->PlayerCells())
            if (!taken.contains(cell)) return cell;
        return std::nullopt;
    }

    // The cheapest card of kind T whose shown price the shown gold pays for.
    template <class T>
    static T* CheapestCard(ShopUI& shop) {
        const int gold = shop.goldText ? Number(shop.goldText->text()) : 0;
        T* best = nullptr;
        int bestPrice = 0;
        for (ShopItemUI* card : shop.ShopItemUIs()) {
            auto* offer = dynamic_cast<T*>(card);
            if (offer == nullptr || !Tappable(offer) || !offer->price) continue;
            const int price = Number(offer->price->text());
            if (price < 0 || price > gold) continue;
            if (best == nullptr || price < bestPrice) best = offer, bestPrice = price;
        }
        return best;
    }

    // Where a hero stands on the screen: its body, a little above its feet.
    static std::optional<Engine::Vector2> ScreenPointOf(const CharacterBase& hero) {
        return TouchDriver::ScreenPointOf(hero.transform().position() + Engine::Vector3{0, 0.6f, 0});
    }

    // Buys the cheapest item card and drags it from the waiting bar onto a hero that can wear it.
    bool BuyItem(ShopUI& shop) {
        ItemShopItemUI* card = CheapestCard<ItemShopItemUI>(shop);
        ItemInventory* inventory = ItemInventory::Instance();
        if (card == nullptr || inventory == nullptr) return false;
        const std::size_t waiting = inventory->ItemSlots().size();
        touch->Tap(*Engine::RectTransform::Of(card->gameObject()));
        StepSeconds(0.5);
        if (inventory->ItemSlots().size() <= waiting) return false;
        ++itemsBought;
        ItemSlotUI* slot = inventory->ItemSlots().back();
        for (CharacterBase* hero : GameCharacterManager::Instance()->LiveCharacters()) {
            if (!hero->CanAddItem()) continue;
            const auto to = ScreenPointOf(*hero);
            if (!to) continue;
            const std::size_t worn = hero->EquippedItems().size();
            touch->Drag(TouchDriver::ScreenCenter(*Engine::RectTransform::Of(slot->gameObject())), *to, 8, 2);
            StepSeconds(0.5);
            if (hero->EquippedItems().size() > worn) ++itemsWorn;
            break;
        }
        return true;
    }

    // Buys the cheapest hero card the shown gold pays for; the bought hero is dragged to a free cell.
    bool BuyHero(ShopUI& shop) {
        CharacterShopItemUI* best = CheapestCard<CharacterShopItemUI>(shop);
        if (best == nullptr) return false;
        GameCharacterManager* roster = GameCharacterManager::Instance();
        const std::vector<CharacterBase*> before = roster->LiveCharacters();
        if (heroesBought == 0) Shoot("02_shop.png");
        touch->Tap(*Engine::RectTransform::Of(best->gameObject()));
        StepSeconds(0.5);
        CharacterBase* bought = nullptr;
        for (CharacterBase* hero : roster->LiveCharacters())
            if (std::find(before.begin(), before.end(), hero) == before.end()) bought = hero;
        if (bought == nullptr) return false; // a merge or a full board: nothing new to place
        ++heroesBought;
        const std::optional<Engine::Vector3Int> free = FreeCell();
        if (!free) return true;
        const Engine::Vector3Int cell = *free;
        const auto from = TouchDriver::ScreenPointOf(bought->transform().position());
        const auto to = TouchDriver::ScreenPointOf(GridController::Instance()->CellToWorld(cell));
        if (!from || !to) return true;
        touch->Drag(*from, *to, 8, 20);
        StepSeconds(0.3);
        if (bought->Coordinate() == cell) ++heroesPlaced;
        return true;
    }

    // With the shop closed by a tutorial, its hand shows what to do: pick a ripe herb, or drag one
    // of two equal heroes onto the other.
    bool FollowTutorialHand() {
        if (auto* herbs = Engine::FindObjectOfType<GameIngredientController>())
            for (const auto& herb : herbs->SpawnedIngredients())
                if (herb && herb->IsReady())
                    if (const auto at = TouchDriver::ScreenPointOf(herb->transform().position())) {
                        touch->Tap(*at);
                        StepSeconds(0.5);
                        return true;
                    }
        const auto heroes = GameCharacterManager::Instance()->LiveCharacters();
        for (std::size_t i = 0; i < heroes.size(); ++i)
            for (std::size_t j = i + 1; j < heroes.size(); ++j) {
                CharacterBase* a = heroes[i];
                CharacterBase* b = heroes[j];
                if (a->GetCharacterData() != b->GetCharacterData() || a->StarCount != b->StarCount) continue;
                const auto from = TouchDriver::ScreenPointOf(a->transform().position());
                const auto to = TouchDriver::ScreenPointOf(b->transform().position());
                if (!from || !to) continue;
                touch->Drag(*from, *to, 8, 20);
                StepSeconds(0.5);
                ++heroesMerged;
                return true;
            }
        return false;
    }

    // A tutorial's dialog waits for an answer: the player reads it and taps the first one.
    bool AnswerTutorial() {
        for (DialogAnswer* answer : Engine::FindObjectsOfType<DialogAnswer>()) {
            if (!Tappable(answer) || !answer->answerText) continue;
            ++tutorialAnswers;
            const auto* rect = Engine::RectTransform::Of(answer->gameObject());
            if (rect == nullptr) continue;
            touch->Tap(*rect);
            StepSeconds(0.5);
            return true;
        }
        return false;
    }

    // One thing the player does on what the screen shows now; false when there was nothing to do.
    bool Act(bool& runOver) {
        if (OpenWindow(VideoTutorialWindow::VideoTutorialWindowId) != nullptr) return ConfirmVideoTutorial();
        if (PickPowerUp()) return true;
        if (AnswerTutorial()) return true;
        if (auto* end = Engine::FindObjectOfType<CombatEndUI>(); end != nullptr && !end->IsHidden()) {
            if (!Tappable(end->continueButton.Get())) return false;
            FightEnd seen;
            seen.won = end->winGroup && end->winGroup->activeInHierarchy();
            seen.button = end->buttonText ? end->buttonText->text() : "";
            if (seen.button == CombatEndUI::ReturnLabel) {
                StepSeconds(1.0);
                Shoot("05_run_end.png");
                for (RewardCard* card : end->gameObject().GetComponentsInChildren<RewardCard>())
                    if (card->simpleInfoReferences.nameText && card->simpleInfoReferences.amountText)
                        shownRewards.push_back(
                            {card->simpleInfoReferences.nameText->text(), card->simpleInfoReferences.amountText->text()});
                runOver = true;
            } else if (fights.empty()) {
                Shoot("04_fight_end.png");
            }
            fights.push_back(seen);
            return touch->TapLabelled(seen.button);
        }
        ShopUI* shop = ShopUI::Instance();
        if (shop == nullptr || shop->IsHidden() || !shop->canvasGroup || shop->canvasGroup->alpha < 0.99f)
            return FollowTutorialHand();
        if (BuyHero(*shop) || BuyItem(*shop)) return true;
        if (touch->TapLabelled("Pass")) return true;
        if (fights.empty()) Shoot("02_before_fight.png");
        if (touch->TapLabelled("Fight!")) {
            StepSeconds(1.0);
            if (fights.empty()) {
                Shoot("03_fight_intro.png");
                StepSeconds(3.0);
                Shoot("03_fight.png");
            }
            return true;
        }
        return false;
    }

    // Plays the current run to its end screen's Return; false when the player got stuck.
    bool PlayRun() {
        bool runOver = false;
        double idle = 0;
        while (!runOver) {
            if (Act(runOver)) {
                idle = 0;
                continue;
            }
            StepSeconds(0.25);
            idle += 0.25;
            if (idle > 120) {
                Shoot("stuck.png");
                return false;
            }
        }
        return true;
    }

    static CurrencyBar* Bar(const std::string& currency) {
        for (CurrencyBar* bar : Engine::FindObjectsOfType<CurrencyBar>())
            if (bar->CurrencyName() == currency) return bar;
        return nullptr;
    }
    static int RewardOf(const std::vector<RewardData>& rewards, const char* id) {
        int total = 0;
        for (const RewardData& r : rewards)
            if (r.RewardId == id) total += r.Count;
        return total;
    }

    bool watching = false;
    WallClockPacing pacing;
    std::unique_ptr<Engine::SdlWindowHost> host;
    std::unique_ptr<Engine::SdlRenderer> renderer;
    Engine::ScriptedInputSource source;
    std::unique_ptr<Engine::InputSystem> input;
    std::unique_ptr<TouchDriver> touch;
    std::vector<FightEnd> fights;
    std::vector<std::pair<std::string, std::string>> shownRewards;
    int tutorialAnswers = 0, heroesMerged = 0;
    int powerUpsPicked = 0, heroesBought = 0, heroesPlaced = 0, itemsBought = 0, itemsWorn = 0;
};

TEST_F(WholeGameTouchTest, ANewPlayerPlaysTheFirstLevelToTheMenuAndStartsTheNextRunByTouchesOnly) {
    GameScenes::RegisterAll();
    Engine::SceneManager::LoadScene(GameScenes::BaseSceneIndex);
    ASSERT_TRUE(RunUntil([] { return ExpeditionManager::Instance() != nullptr; }, 600)) << "a new player starts in a battle";
    EXPECT_EQ(TovaneServices::LevelService()->ActiveLevelIndex(), 0);
    ASSERT_TRUE(ConfirmVideoTutorial()) << "the first battle's video tutorial closes with Okay";

    ASSERT_TRUE(PlayRun()) << "the player got stuck after " << fights.size() << " fights";
    EXPECT_GE(heroesBought, 1);
    EXPECT_GE(heroesPlaced, 1) << "a bought hero goes where the player drags it";
    EXPECT_GE(fights.size(), 3u);
    ASSERT_FALSE(fights.empty());
    EXPECT_EQ(fights.back().button, CombatEndUI::ReturnLabel);
    for (std::size_t i = 0; i + 1 < fights.size(); ++i) EXPECT_EQ(fights[i].button, "Continue") << i;

    // The rewards the end screen dealt are those the run collected, and are paid.
    const std::vector<RewardData> rewards = *RewardSystem::Instance()->CollectedExpeditionRewardDatas();
    const int gold = RewardOf(rewards, "gold"), exp = RewardOf(rewards, "exp");
    EXPECT_GT(gold, 0);
    EXPECT_GT(exp, 0);
    EXPECT_FALSE(shownRewards.empty()) << "the end screen shows the rewards";
    std::vector<int> shownCounts;
    for (const auto& [title, count] : shownRewards) shownCounts.push_back(Number(count));
    EXPECT_NE(std::find(shownCounts.begin(), shownCounts.end(), gold), shownCounts.end()) << "the gold card shows " << gold;
    auto& currency = *TovaneServices::CurrencyService();
    EXPECT_EQ(currency.GetCurrency("gold"), gold) << "a new player's gold is the run's";
    EXPECT_EQ(currency.GetCurrency("exp"), exp);

    // Return led to the menu; the rewards fly into the bars, which then read the balances.
    ASSERT_TRUE(RunUntil([] { return Engine::FindObjectOfType<MenuUIController>() != nullptr; }, 600));
    ASSERT_TRUE(RunUntil([&] { return currency.GetCurrencyForUI("gold") < gold; }, 120)) << "the coins start flying";
    ASSERT_TRUE(
        RunUntil([&] { return currency.GetCurrencyForUI("gold") == gold && currency.GetCurrencyForUI("exp") == exp; }, 1800));
    StepSeconds(1.5);
    Shoot("06_menu_after_run.png");
    ASSERT_NE(Bar("gold"), nullptr);
    EXPECT_EQ(Bar("gold")->currencyText->text(), Engine::ToString(gold, "N0"));
    EXPECT_FALSE(ButtonManager::isAllDisabled());

    // What is saved: the run closed, its history entry.
    ExpeditionSaveSystem* saves = ExpeditionSaveSystem::Instance();
    ASSERT_NE(saves, nullptr);
    EXPECT_FALSE(saves->HasExpeditionData()) << "the finished run is closed";
    ASSERT_NE(saves->GetExpeditionHistoryData(), nullptr);
    ASSERT_EQ(saves->GetExpeditionHistoryData()->historyDatas.size(), 1u);
    EXPECT_FALSE(saves->GetExpeditionHistoryData()->historyDatas.front().characterDatas.empty());
    // The menu's run history shows it, with the lives it ended with.
    std::vector<ExpeditionHistoryCard*> cards;
    for (ExpeditionHistoryCard* card : Engine::FindObjectsOfType<ExpeditionHistoryCard>())
        if (card->gameObject().activeInHierarchy()) cards.push_back(card);
    ASSERT_EQ(cards.size(), 1u);
    ASSERT_TRUE(cards[0]->healthText);
    EXPECT_EQ(Number(cards[0]->healthText->text()), saves->GetExpeditionHistoryData()->historyDatas.front().health);

    // The play button starts the next level.
    const int next = TovaneServices::LevelService()->GetCurrentLevelIndex();
    EXPECT_EQ(next, 1);
    bool started = false;
    for (int attempt = 0; attempt < 10 && !started; ++attempt) {
        // A popup over the menu is closed from its corner first.
        for (const char* id : {"username_window"})
            if (auto* popup = OpenWindow(id))
                for (Engine::Button* button : popup->gameObject().GetComponentsInChildren<Engine::Button>())
                    if (button->gameObject().name == "CloseButton" && Tappable(button))
                        touch->Tap(*Engine::RectTransform::Of(button->gameObject()));
        StepSeconds(0.5);
        if (touch->TapLabelled(PlayButton::BattleLabel))
            started = RunUntil([] { return ExpeditionManager::Instance() != nullptr; }, 600);
    }
    ASSERT_TRUE(started) << "the play button leads into the next run";
    EXPECT_EQ(TovaneServices::LevelService()->ActiveLevelIndex(), next);
    // The next run's shop takes the player's touches: a hero bought and placed.
    ASSERT_TRUE(RunUntil(
        [] {
            ShopUI* shop = ShopUI::Instance();
            return shop != nullptr && !shop->IsHidden() && shop->canvasGroup && shop->canvasGroup->alpha >= 0.99f;
        },
        900));
    StepSeconds(1.0);
    Shoot("07_second_run_shop.png");
    // Its first round sells an item, then a hero; the player plays it to the first fight's end.
    const std::size_t fought = fights.size();
    const int items = itemsBought;
    bool runOver = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            Act(runOver);
            return fights.size() > fought;
        },
        6000));
    EXPECT_EQ(itemsBought, items + 1);
    EXPECT_GE(itemsWorn, 1) << "the bought item is dragged onto a hero";
    Shoot("08_second_run_fight_end.png");
    EXPECT_TRUE(ExpeditionSaveSystem::Instance()->HasExpeditionData()) << "the new run is saved";
}

} // namespace
