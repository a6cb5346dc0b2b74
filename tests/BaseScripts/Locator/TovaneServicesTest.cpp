/*
 * Follows the service locator through its life: built, ready, replaced, destroyed and restarted,
 * with saves intact or broken. Tests hook in early through the callback of StartServices, which
 * runs once the locator exists but before its services do. Others restart the application and read
 * back what the first run left on disk, or switch debugLog and look at which log lines remain.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/CameraService/ICameraService.h"
#include "BaseScripts/Runtime/CurrencyService/CurrenciesEntity.h"
#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"
#include "BaseScripts/Runtime/InputService/IInputService.h"
#include "BaseScripts/Runtime/LevelService/ILevelService.h"
#include "BaseScripts/Runtime/LevelService/LevelServiceEntity.h"
#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/SaveService/EncryptedSaveHandler.h"
#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/SaveService/SaveFileKey.h"
#include "BaseScripts/Runtime/SceneService/ISceneService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/UIAnimationService/IUIAnimationService.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/core/World.h"
#include "engine/platform/Files.h"
#include "tests/BaseScripts/Support/BaseServicesFixture.h"

namespace {

using namespace Tovane::BaseServices;

class TovaneServicesTest : public TestSupport::BaseServicesFixture {};

TEST_F(TovaneServicesTest, ServicesExistOnlyFromTheStartAndReadyIsRaisedOnceInSubscriptionOrder) {
    std::vector<std::string> calls;
    TovaneServices* seen = nullptr;
    auto& locator = StartServices(nullptr, [&](TovaneServices& created) {
        // Runs between creation and start: the instance is set, the services are still null.
        // Subscribing here is early enough to hear the ready event.
        seen = &created;
        EXPECT_EQ(TovaneServices::Instance(), &created);
        EXPECT_EQ(TovaneServices::SaveService(), nullptr);
        EXPECT_EQ(TovaneServices::WindowService(), nullptr);
        created.OnServicesReady().Subscribe(created, [&] {
            // Every service exists when the first handler runs.
            calls.push_back(TovaneServices::WindowService() != nullptr ? "first, all built" : "first, missing");
        });
        created.OnServicesReady().Subscribe(created, [&] { calls.push_back("second"); });
    });
    EXPECT_EQ(&locator, seen);
    EXPECT_EQ(calls, (std::vector<std::string>{"first, all built", "second"}));
    EXPECT_NE(TovaneServices::AudioService(), nullptr);
    EXPECT_NE(TovaneServices::SaveService(), nullptr);
    EXPECT_NE(TovaneServices::CameraService(), nullptr);
    EXPECT_NE(TovaneServices::LevelService(), nullptr);
    EXPECT_NE(TovaneServices::SceneService(), nullptr);
    EXPECT_NE(TovaneServices::CurrencyService(), nullptr);
    EXPECT_NE(TovaneServices::UIAnimationService(), nullptr);
    EXPECT_NE(TovaneServices::PoolService(), nullptr);
    EXPECT_NE(TovaneServices::InputService(), nullptr);
    EXPECT_NE(TovaneServices::WindowService(), nullptr);

    // The framework entities were registered while the services were built.
    EXPECT_NE(TovaneServices::SaveService()->GetTypeData<LevelServices::LevelServiceEntity>(), nullptr);
    EXPECT_NE(TovaneServices::SaveService()->GetTypeData<CurrencyServices::CurrenciesEntity>(), nullptr);

    // The event has already been raised, and a late subscriber is not called for it: after five
    // frames the count is still 2.
    locator.OnServicesReady().Subscribe(locator, [&] { calls.push_back("late"); });
    StepFrames(5);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TovaneServicesTest, TheInstanceReadsNullOnceTheLocatorIsDestroyed) {
    auto& locator = StartServices();
    Engine::Destroy(&locator);
    // Destruction is given a frame to take effect before the accessors are read.
    StepFrames(1);
    EXPECT_EQ(TovaneServices::Instance(), nullptr);
    EXPECT_EQ(TovaneServices::SaveService(), nullptr);
    EXPECT_EQ(TovaneServices::PoolService(), nullptr);
    // With no locator to ask, debugLog reads as on.
    EXPECT_TRUE(TovaneServices::DebugLog());
}

TEST_F(TovaneServicesTest, ANewerLocatorReplacesTheOlderOneAndItsServices) {
    auto& first = StartServices();
    // The handle tests false once the component is destroyed, so it can be checked later, when the
    // reference first may no longer be used.
    Engine::Handle<TovaneServices> older(&first);
    // Taken before the second locator exists, and afterwards only compared, not dereferenced.
    auto* olderSaves = TovaneServices::SaveService();

    auto& object = Engine::GameObject::Create("Second");
    auto& second = object.AddComponent<TovaneServices>();
    // The component starts on a later frame, so settings and the subscription can still be put in
    // place after AddComponent.
    second.settings = Settings();
    int readyOfSecond = 0;
    second.OnServicesReady().Subscribe(second, [&] { ++readyOfSecond; });
    StepFrames(2);

    EXPECT_FALSE(older);
    EXPECT_EQ(TovaneServices::Instance(), &second);
    EXPECT_EQ(readyOfSecond, 1);
    EXPECT_NE(TovaneServices::SaveService(), nullptr);
    EXPECT_NE(TovaneServices::SaveService(), olderSaves);
    // The older locator's scene object stays; only its component went.
    EXPECT_NE(Engine::FindObjectOfType<TovaneServices>(), nullptr);
}

TEST_F(TovaneServicesTest, SavesAndRawValuesSurviveARestartOfTheApplication) {
    StartServices();
    auto* currencies = TovaneServices::CurrencyService();
    currencies->ModifyCurrency("gold", 120, false);
    currencies->ModifyCurrency("gem", 7, false);
    // 120 - 20 leaves 100. Gold stays ahead of gem in the saved text, since changing an entry does
    // not move it.
    currencies->ModifyCurrency("gold", -20, false);
    TovaneServices::SaveService()->SaveData("video_tutorial_completed", "true");
    auto levels = TovaneServices::SaveService()->GetTypeData<LevelServices::LevelServiceEntity>();
    levels->currentLevelIndex = 2;
    // The changed entity is handed back to the save service so that index 2 is still there after
    // the restart.
    TovaneServices::SaveService()->SetTypeData(levels);
    SaveServices::EncryptedSaveHandler files(SaveServices::SaveFileKey);
    // Balances may reach the disk later than the call, so the restart waits for the final text.
    ASSERT_TRUE(WaitFor([&] {
        return files.LoadData("currencies").text == R"({"currencies":{"gold":100,"gem":7},"Name":"currencies"})";
    }));

    RestartApplication();
    // No locator survives the restart, so the values below come from the saves.
    EXPECT_EQ(TovaneServices::Instance(), nullptr);
    StartServices();
    EXPECT_EQ(TovaneServices::CurrencyService()->GetCurrency("gold"), 100);
    EXPECT_EQ(TovaneServices::CurrencyService()->GetCurrency("gem"), 7);
    EXPECT_EQ(TovaneServices::LevelService()->GetCurrentLevelIndex(), 2);
    EXPECT_TRUE(TovaneServices::SaveService()->CheckKeyExist("video_tutorial_completed"));
    EXPECT_TRUE(TovaneServices::SaveService()->LoadBoolData("video_tutorial_completed"));
}

TEST_F(TovaneServicesTest, ACorruptFrameworkSaveDoesNotStopStartUp) {
    SaveServices::EncryptedSaveHandler files(SaveServices::SaveFileKey);
    // The text breaks off after the colon and is not valid JSON.
    files.SaveData("currencies", R"({"currencies":{"gold":)");
    const std::string path = files.PathOf("currencies");
    bool ready = false;
    StartServices(nullptr, [&](TovaneServices& locator) { locator.OnServicesReady().Subscribe(locator, [&] { ready = true; }); });

    EXPECT_TRUE(ready);
    EXPECT_NE(TovaneServices::WindowService(), nullptr);
    // The unreadable save is reported, a .corrupt file is left in its folder, and the entity
    // starts empty, so gold reads 0.
    EXPECT_TRUE(logs->Contains("Entity currencies could not be read"));
    EXPECT_TRUE(Engine::Files::Exists(path + ".corrupt"));
    EXPECT_EQ(TovaneServices::CurrencyService()->GetCurrency("gold"), 0);
}

TEST_F(TovaneServicesTest, DebugLogSwitchesTheSaveServicesProgressLinesButNotItsWarnings) {
    for (bool debugLog : {true, false}) {
        RestartApplication();
        logs->Clear();
        StartServices(Settings(debugLog));
        EXPECT_EQ(logs->Contains("[SaveService] AddNewEntity, Entity currencies, data: {\"currencies\":{},\"Name\":\"currencies\"}"),
                  debugLog);
        // Expected with debugLog on and off alike, as it is a warning and not a progress line.
        EXPECT_TRUE(logs->Contains("[SaveService] LoadData Failed! Type PlayHistoryEntity save file doesn't exist."));
        // Called for its side effect: reading a balance fetches the entity and so produces the
        // GetData line.
        TovaneServices::CurrencyService()->GetCurrency("gold");
        EXPECT_EQ(logs->Contains("[SaveService] GetData, Entity currencies"), debugLog);
        EXPECT_EQ(TovaneServices::DebugLog(), debugLog);
    }
}

TEST_F(TovaneServicesTest, DebugLogGovernsTheAudioListenerWarningFromTheFirstStart) {
    // The audio service looks for a listener as it is built, before any other service exists.
    for (bool debugLog : {false, true}) {
        RestartApplication();
        logs->Clear();
        // Beginning with debugLog off shows that the flag is known before the audio service is
        // built: without a locator it reads as on, so a flag applied late would let the warning
        // through.
        StartServices(Settings(debugLog));
        EXPECT_EQ(logs->Contains("Scene is missing an AudioListener!"), debugLog) << "debugLog " << debugLog;
    }
}

} // namespace
