/*
 * Lays a store-playing layer over a test fixture: it boots the game into the store, sends taps
 * through scripted input and reads the outcome back from live objects. Taps are written to one
 * shared input source, which the input system reads while the base fixture steps frames. Open()
 * comes first, because it creates the touch driver and finds the two card panels that the other
 * helpers search.
 */
#pragma once
// Opens the store's own scene over the real base scene, as `--scene store_test` does, and
// touches it as a player does: at the screen points of cards and buttons read from the layout.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/mainmenu/DailyDealsController.h"
#include "game/mainmenu/DailyDealsManager.h"
#include "game/mainmenu/FeedbackPopUp.h"
#include "game/mainmenu/PurchaseWindow.h"
#include "game/mainmenu/StoreCard.h"
#include "game/mainmenu/StoreController.h"
#include "game/mainmenu/StoreSystem.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/StoreTestScene.h"
#include "tests/support/TouchDriver.h"

namespace StoreTests {

using namespace Quellor::Game;

template <class Base>
class StoreSceneDriver : public Base {
protected:
    // Runs before the scenes load: tests install backends here.
    virtual void BeforeScenes() {}

    // Returns void because gtest's fatal assertions leave the function with a plain return; the
    // same holds for Buy().
    void Open() {
        input = std::make_unique<Engine::InputSystem>(&source);
        touch = std::make_unique<TestSupport::TouchDriver>(source, [this](int frames) { this->StepFrames(frames); });
        GameScenes::RegisterAll();
        BeforeScenes();
        // Must be set before the base scene loads, or the game would not start in the store.
        Engine::LaunchOptions::startScene = StoreTestScene::SceneName;
        Engine::SceneManager::LoadScene(GameScenes::BaseSceneIndex);
        ASSERT_TRUE(this->RunUntil([] { return Engine::FindObjectOfType<StoreController>() != nullptr; }, 600));
        store = Engine::FindObjectOfType<StoreController>();
        deals = Engine::FindObjectOfType<DailyDealsController>();
        // Finding the controllers is not enough: cards arrive over later frames, and tests index
        // the lists straight after Open().
        ASSERT_TRUE(
            this->RunUntil([this] { return !store->DisplayingCards().empty() && !deals->DisplayingCards().empty(); }, 120));
        this->StepFrames(3);
    }

    void TearDown() override {
        // Both objects depend on `source` and on the running engine, so they go before the base
        // fixture is torn down.
        touch.reset();
        input.reset();
        Base::TearDown();
    }

    static Tovane::BaseServices::CurrencyServices::ICurrencyService& Currency() {
        return *Tovane::BaseServices::TovaneServices::CurrencyService();
    }
    static void SetBalance(const std::string& id, int amount) {
        // The service takes a change, not a total: going from 40 to 15 passes -25.
        Currency().ModifyCurrency(id, amount - Currency().GetCurrency(id), false);
    }
    static PurchaseWindow* OpenPurchaseWindow() {
        Tovane::BaseServices::Windows::Window* window = nullptr;
        if (!Tovane::BaseServices::TovaneServices::WindowService()->IsWindowOpen(PurchaseWindow::WindowId, window))
            return nullptr;
        // A window of another class under this id gives null too, the same answer as no window.
        return dynamic_cast<PurchaseWindow*>(window);
    }
    static std::string PopUpText() {
        FeedbackPopUp* popUp = Engine::FindObjectOfType<FeedbackPopUp>();
        return popUp != nullptr && popUp->popUpText ? popUp->popUpText->text() : std::string();
    }
    static std::string Label(const Engine::Handle<Engine::Text>& text) { return text ? text->text() : std::string(); }

    StoreCard* CardNamed(const std::string& name) const {
        // The catalogue is searched before the deals, so a name found in both gives the
        // catalogue's card.
        for (const auto& list : {store->DisplayingCards(), deals->DisplayingCards()})
            for (const Engine::Handle<StoreCard>& card : list)
                if (card && Label(card->nameText) == name) return card.Get();
        return nullptr;
    }
    // Taps the card, then the confirmation window's button.
    void Buy(const std::string& cardName) {
        StoreCard* card = CardNamed(cardName);
        ASSERT_NE(card, nullptr) << cardName;
        touch->Tap(*card->rt());
        // Gives the window time to open. A free product opens none, so Buy() suits priced cards
        // only.
        this->StepSeconds(0.4);
        ASSERT_NE(OpenPurchaseWindow(), nullptr) << "the confirmation window opens for " << cardName;
        ASSERT_TRUE(touch->TapLabelled("Buy"));
        this->StepFrames(3);
    }

    // Declared before `input` and `touch`, which point at it, so it is destroyed after them.
    Engine::ScriptedInputSource source;
    std::unique_ptr<Engine::InputSystem> input;
    std::unique_ptr<TestSupport::TouchDriver> touch;
    StoreController* store = nullptr;
    DailyDealsController* deals = nullptr;
};

} // namespace StoreTests
