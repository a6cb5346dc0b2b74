#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/PoolService/IPoolable.h"
#include "engine/core/Prefab.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/BaseButton.h"
#include "game/menu/ButtonListing.h"
#include "game/menu/ButtonManager.h"
#include "game/menu/FeatureButton.h"
#include "game/menu/OpenWindowButton.h"
#include "game/menu/TapTutorialHand.h"
#include "game/menu/TapTutorialHandPrefab.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/progression/FeatureSystem.h"
#include "game/progression/PlayerLevelSystem.h"
#include "tests/game/ServicesFixture.h"

namespace {

using namespace Quellor::Game;
using Engine::GameObject;

constexpr const char* NullSoundWarning = "AudioService was passed a null sound file!";

class ButtonKitTests : public GameTests::ServicesFixture {
protected:
    void TearDown() override {
        ButtonManager::EnableAllButtons();
        ServicesFixture::TearDown();
    }
    template <class T = BaseButton>
    T& MakeButton(const std::string& name, const std::string& id = "") {
        GameObject& go = GameObject::Create<Engine::RectTransform>(name);
        go.AddComponent<Engine::Button>();
        T& button = go.AddComponent<T>();
        button.buttonId = id;
        return button;
    }
    ButtonManager& MakeManager() {
        ButtonManager& manager = AddSystem<ButtonManager>("ButtonManager");
        StepFrames(1);
        return manager;
    }
    static std::vector<bool> Interactable(const std::vector<BaseButton*>& buttons) {
        std::vector<bool> states;
        for (BaseButton* button : buttons) states.push_back(button->Button()->interactable());
        return states;
    }
};

TEST_F(ButtonKitTests, AClickIsReportedThenSoundsAndStillSoundsWithoutAManager) {
    ButtonManager& manager = MakeManager();
    BaseButton& button = MakeButton("Play", "play");
    std::vector<BaseButton*> reported;
    auto subscription = manager.OnButtonClicked.Subscribe([&](BaseButton* b) {
        reported.push_back(b);
        EXPECT_EQ(logs->Count(NullSoundWarning), 0) << "the report comes before the sound";
    });
    button.Button()->onClick.Invoke();
    EXPECT_EQ(reported, std::vector<BaseButton*>{&button});
    EXPECT_EQ(logs->Count(NullSoundWarning), 1) << "a button without a sound still goes to the audio service";

    // The manager's scene goes; its instance reads null and clicks keep their sound.
    LoadTestScene();
    EXPECT_EQ(ButtonManager::Instance(), nullptr);
    BaseButton& other = MakeButton("Settings");
    other.Button()->onClick.Invoke();
    EXPECT_EQ(logs->Count(NullSoundWarning), 2);
}

TEST_F(ButtonKitTests, TheRegistryHoldsEnabledButtonsOnceInOrder) {
    BaseButton& first = MakeButton("First", "shared");
    BaseButton& second = MakeButton("Second", "shared");
    EXPECT_EQ(ButtonManager::AllButtons(), (std::vector<BaseButton*>{&first, &second}));
    ButtonManager::RegisterButton(&first);
    EXPECT_EQ(ButtonManager::AllButtons().size(), 2u);
    EXPECT_EQ(ButtonManager::GetButtonById("shared"), &first);
    EXPECT_EQ(ButtonManager::GetButtonById("none"), nullptr);

    first.gameObject().SetActive(false);
    EXPECT_EQ(ButtonManager::AllButtons(), std::vector<BaseButton*>{&second});
    ButtonManager::UnregisterButton(&first);
    EXPECT_EQ(ButtonManager::GetButtonById("shared"), &second);
    Engine::Destroy(&second.gameObject());
    StepFrames(1);
    EXPECT_TRUE(ButtonManager::AllButtons().empty());
}

TEST_F(ButtonKitTests, DisablingAllButtonsHonoursExceptionsOnlyForThatCall) {
    BaseButton& a = MakeButton("A");
    BaseButton& b = MakeButton("B");
    BaseButton& c = MakeButton("C");
    const std::vector<BaseButton*> all = {&a, &b, &c};
    const std::vector<BaseButton*> exceptB = {&b};

    ButtonManager::DisableAllButtons(&exceptB);
    EXPECT_TRUE(ButtonManager::isAllDisabled());
    EXPECT_EQ(Interactable(all), (std::vector<bool>{false, true, false}));

    // Re-enabled while all are disabled: non-interactable at once, exception or not.
    b.gameObject().SetActive(false);
    b.gameObject().SetActive(true);
    EXPECT_FALSE(b.Button()->interactable());

    ButtonManager::EnableAllButtons(&exceptB);
    EXPECT_FALSE(ButtonManager::isAllDisabled());
    EXPECT_EQ(Interactable(all), (std::vector<bool>{true, false, true}));
    ButtonManager::EnableAllButtons();
    EXPECT_EQ(Interactable(all), (std::vector<bool>{true, true, true}));
}

TEST_F(ButtonKitTests, APulsingButtonTweensUnderItsKeyUntilDestroyed) {
    GameObject& go = GameObject::Create<Engine::RectTransform>("Pulse");
    go.SetActive(false);
    go.AddComponent<Engine::Button>();
    BaseButton& button = go.AddComponent<BaseButton>();
    button.animate = true;
    button.scale = 1.2f;
    go.SetActive(true);
    const std::string key = button.AnimKey();
    EXPECT_EQ(key, "base_button_" + std::to_string(button.GetInstanceID()));
    StepSeconds(0.25);
    EXPECT_TRUE(Engine::DOTween::IsTweening(key));
    EXPECT_GT(go.transform().localScale().x, 1.0f);
    Engine::Destroy(&go);
    StepFrames(2);
    EXPECT_FALSE(Engine::DOTween::IsTweening(key));
}

// Counts how often the pool hands its clone out.
struct SpawnCounter : Engine::Component, Tovane::BaseServices::PoolServices::IPoolable {
    int* spawns = nullptr;
    void OnSpawn() override { ++*spawns; }
    void OnDespawn() override {}
    Engine::GameObject& gameObject() const override { return Component::gameObject(); }
    Engine::Transform& transform() const override { return Component::transform(); }
};

// A tap-hand template with its parts (or, for a broken template, without the hand component),
// counting the copies the pool hands out.
class TapHandTests : public ButtonKitTests {
protected:
    void SetUp() override {
        ButtonKitTests::SetUp();
        manager = &MakeManager();
    }
    Engine::PrefabRef HandPrefab(bool withHand) {
        return Engine::Prefabs::Register(
            withHand ? "test_tap_hand" : "test_not_a_hand", [this, withHand](Engine::Transform* parent) -> GameObject& {
                GameObject& root = GameObject::Create<Engine::RectTransform>("TapHand", parent);
                root.AddComponent<SpawnCounter>().spawns = &spawned;
                if (!withHand) return root;
                auto& hand = root.AddComponent<Yst::Game::TapTutorialHand>();
                GameObject& handObject = GameObject::Create<Engine::RectTransform>("Hand", &root.transform());
                hand.handTransform = dynamic_cast<Engine::RectTransform*>(&handObject.transform());
                hand.hand = &handObject.AddComponent<Engine::Image>();
                hand.circle = &GameObject::Create<Engine::RectTransform>("Circle", &root.transform())
                                   .AddComponent<Engine::Image>();
                return root;
            });
    }
    ButtonManager* manager = nullptr;
    int spawned = 0;
};

TEST_F(TapHandTests, AHandSitsOnTheButtonUntilHiddenAFrameLater) {
    manager->TapTutorialHand = HandPrefab(true);
    BaseButton& button = MakeButton("Shop", "shop");
    ButtonManager::ShowTutorialHand("shop");
    Yst::Game::TapTutorialHand* hand = button.TapTutorialHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->transform().parent(), &button.transform());
    EXPECT_EQ(hand->RectTransform()->anchoredPosition().x, 0.0f);

    button.ShowTutorialHand();
    EXPECT_EQ(button.TapTutorialHand(), hand) << "one hand per button";
    button.HideTutorialHand();
    button.ShowTutorialHand(); // the pending hide still holds the old hand: nothing new
    EXPECT_EQ(spawned, 1);
    StepFrames(1);
    EXPECT_EQ(button.TapTutorialHand(), nullptr);
    EXPECT_FALSE(hand->gameObject().activeSelf()) << "back in the pool";
}

TEST_F(TapHandTests, WithoutAHandFromThePoolTheButtonGivesUpAfterFiveRetries) {
    manager->TapTutorialHand = HandPrefab(false);
    BaseButton& button = MakeButton("Shop");
    button.ShowTutorialHand();
    EXPECT_EQ(spawned, 2);
    StepFrames(10);
    EXPECT_EQ(spawned, 6);
    EXPECT_EQ(button.TapTutorialHand(), nullptr);
}

TEST_F(TapHandTests, AHandThatWouldHangOffTheScreenPointsDownFromTheButtonsTop) {
    TapTutorialHandPrefab::AttachTo(*manager);
    GameObject& canvas = GameObject::Create<Engine::RectTransform>("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    auto place = [&](BaseButton& button, float centreY) {
        button.transform().SetParent(&canvas.transform(), false);
        auto* rect = Engine::RectTransform::Of(button.gameObject());
        rect->SetAnchors({0.5f, 0}, {0.5f, 0});
        rect->SetAnchoredPosition({0, centreY});
        rect->SetSizeDelta({160, 60});
    };
    BaseButton& foot = MakeButton("Fight");
    BaseButton& middle = MakeButton("Middle");
    place(foot, 46);
    place(middle, 480);
    StepFrames(1);
    const Engine::Rect screen{0, 0, static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};

    // {button, hangs from its top edge}: the same pooled hand, moved and put back.
    const std::pair<BaseButton*, bool> cases[] = {{&foot, true}, {&middle, false}, {&foot, true}};
    for (const auto& [button, fromTop] : cases) {
        SCOPED_TRACE(button->gameObject().name);
        button->ShowTutorialHand();
        Yst::Game::TapTutorialHand* hand = button->TapTutorialHand();
        ASSERT_NE(hand, nullptr);
        EXPECT_EQ(hand->RectTransform()->anchorMin().y, fromTop ? 1.0f : 0.0f);
        const Engine::Rect picture = hand->HandTransform()->ScreenRect();
        EXPECT_TRUE(screen.Contains(picture.min()) && screen.Contains(picture.max())) << "the whole hand is on screen";
        button->HideTutorialHand();
        StepFrames(2);
    }

    // A button sliding up into place after its hand came: the hand follows it back below.
    foot.ShowTutorialHand();
    ASSERT_NE(foot.TapTutorialHand(), nullptr);
    EXPECT_EQ(foot.TapTutorialHand()->RectTransform()->anchorMin().y, 1.0f);
    Engine::RectTransform::Of(foot.gameObject())->SetAnchoredPosition({0, 480});
    StepFrames(1);
    EXPECT_EQ(foot.TapTutorialHand()->RectTransform()->anchorMin().y, 0.0f);
}

class FeatureButtonTests : public ButtonKitTests {
protected:
    void SetUp() override {
        ButtonKitTests::SetUp();
        levels = &AddSystem<PlayerLevelSystem>("PlayerLevelSystem");
        StepFrames(1);
        features = &AddSystem<FeatureSystem>("FeatureSystem");
        features->featureConfigs = {&heroes, &store};
        StepFrames(6);
    }
    FeatureButton& MakeFeatureButton(const FeatureConfig* config) {
        FeatureButton& button = MakeButton<FeatureButton>("Feature");
        button.featureConfig = config;
        button.lockGroup = &GameObject::Create("Lock", &button.transform());
        button.hideIfFeatureLocked = {&GameObject::Create("Badge", &button.transform())};
        return button;
    }
    static bool Locked(FeatureButton& button) {
        return button.lockGroup->activeSelf() && !button.hideIfFeatureLocked[0]->activeSelf() &&
               !button.Button()->enabled();
    }

    FeatureConfig heroes{"heroes", "Heroes", 0, true, FeatureConfig::FeatureType::Heroes, ""};
    FeatureConfig store{"store", "Store", 2, true, FeatureConfig::FeatureType::Store, ""};
    PlayerLevelSystem* levels = nullptr;
    FeatureSystem* features = nullptr;
};

TEST_F(FeatureButtonTests, AButtonFollowsItsFeatureOneFrameAfterStartAndOnEveryUnlock) {
    FeatureButton& open = MakeFeatureButton(&heroes);
    FeatureButton& locked = MakeFeatureButton(&store);
    FeatureButton& plain = MakeFeatureButton(nullptr);
    StepFrames(1); // start
    EXPECT_FALSE(open.IsUnlocked());
    StepFrames(1);
    EXPECT_TRUE(open.IsUnlocked());
    EXPECT_FALSE(Locked(open));
    EXPECT_TRUE(Locked(locked));
    EXPECT_TRUE(plain.lockGroup->activeSelf() && plain.Button()->enabled()) << "no config: nothing changes";

    Currency().ModifyCurrency(PlayerLevelSystem::ExpCurrencyId, 100, false);
    ASSERT_TRUE(levels->CheckIsLeveledUp());
    EXPECT_TRUE(locked.IsUnlocked());
    EXPECT_FALSE(Locked(locked));
}

class OpenWindowButtonTests : public FeatureButtonTests {
protected:
    void ConfigureSettings(Tovane::BaseServices::TovaneSettings& settings) override {
        settings.windowServiceSettings.windows.push_back(
            WindowEntry("settings_window", WindowTemplate("test_settings_window")));
    }
};

TEST_F(OpenWindowButtonTests, AClickSoundsThenOpensItsWindowOnceWhileItIsOpen) {
    OpenWindowButton& button = MakeButton<OpenWindowButton>("Settings");
    button.windowId = "settings_window";
    button.featureConfig = &heroes;
    StepFrames(2);
    ASSERT_TRUE(button.IsUnlocked());
    button.Button()->onClick.Invoke();
    button.Button()->onClick.Invoke();
    EXPECT_EQ(logs->Count(NullSoundWarning), 2);
    Tovane::BaseServices::Windows::Window* window = nullptr;
    ASSERT_TRUE(Tovane::BaseServices::TovaneServices::WindowService()->IsWindowOpen("settings_window", window));
    EXPECT_FALSE(window->IsHidden());
    EXPECT_EQ(Engine::FindObjectsOfType<Tovane::BaseServices::Windows::Window>().size(), 1u);

    window->Close();
    StepFrames(1);
    button.Button()->onClick.Invoke();
    EXPECT_EQ(Engine::FindObjectsOfType<Tovane::BaseServices::Windows::Window>().size(), 1u);
    EXPECT_TRUE(Tovane::BaseServices::TovaneServices::WindowService()->IsWindowOpen("settings_window", window));
}

TEST_F(ButtonKitTests, AListingEndsAtTheAlphaOfItsLastToggle) {
    GameObject& go = GameObject::Create<Engine::RectTransform>("Listing");
    ButtonListing& listing = go.AddComponent<ButtonListing>();
    Engine::Image& image = go.AddComponent<Engine::Image>();
    listing.parentImage = &image;
    listing.OnButtonClick(true);
    StepSeconds(0.1);
    listing.OnButtonClick(false);
    StepSeconds(0.05);
    listing.OnButtonClick(true);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(image.color().a, 1.0f);
    listing.OnButtonClick(false);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(image.color().a, 0.0f);
}

} // namespace
