// The audio settings: what the game starts with, what a damaged save gives, and the settings
// window played with scripted touches at the positions of its controls.
#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/Preferences.h"
#include "game/mainmenu/MenuWindowPrefabs.h"
#include "game/mainmenu/SettingsButton.h"
#include "game/mainmenu/SettingsEntity.h"
#include "game/mainmenu/SettingsWindow.h"
#include "tests/game/mainmenu/MenuWindowsHarness.h"
#include "tests/support/EngineFixture.h"

using Quellor::Game::SettingsEntity;
using Quellor::Game::SettingsManager;
using Quellor::Game::SettingsWindow;

namespace {

// Runs SettingsManager and its window together with the audio service and the save, and compares
// three places: the settings entity, the volumes and mutes in force, and whether anything is
// stored under "settings". RestartWith plays another launch on the same data, which shows what a
// saved choice or a damaged text leads to. Input is started in the one test that touches the
// controls; the others call the objects directly.
class SettingsTests : public MainMenuTests::MenuWindowsHarness<TestSupport::EngineFixture> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StartMenu();
    }
    // Input stops before the engine fixture is torn down, and RestartWith likewise stops it before
    // restarting.
    void TearDown() override {
        StopInput();
        EngineFixture::TearDown();
    }

    // A new start of the game on the same data folder, the audio service reading `startVolume`
    // from its preference store.
    void RestartWith(float startVolume = 0.3f) {
        StopInput();
        RestartApplication();
        // Written after the restart and before StartMenu, so the audio service finds the values as
        // it starts. The default 0.3 equals none of the volumes expected afterwards, so settings
        // that were not applied would show up.
        Engine::Preferences::SetFloat("MUSIC_VOL", startVolume);
        Engine::Preferences::SetFloat("SOUND_VOL", startVolume);
        StartMenu();
        StepFrames(3);
    }
};

TEST_F(SettingsTests, AFirstStartPlaysAtFullVolumeWhateverTheAudioServiceStartedWith) {
    RestartWith(0.3f);
    // A manager of a new scene while this one lives gives way to it.
    auto& second = Engine::GameObject::Create("Second").AddComponent<SettingsManager>();
    // The handle turns false once its object is destroyed, so it can still be asked when `second`
    // may no longer be used.
    Engine::Handle<SettingsManager> secondHandle(&second);
    StepFrames(3);
    EXPECT_FALSE(secondHandle) << "the second manager destroyed itself";
    EXPECT_EQ(SettingsManager::Instance(), settingsManager);
    EXPECT_FLOAT_EQ(Audio().MusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(Audio().SoundVolume(), 1.0f);
    EXPECT_FALSE(Audio().MusicMuted());
    EXPECT_FALSE(Save().CheckKeyExist("settings")) << "starting writes nothing";
}

TEST_F(SettingsTests, VolumesReadFromADamagedSaveAreKeptWithinRange) {
    // One stored text and the volumes it must lead to; `warned` tells whether the out-of-range
    // message is expected in the log.
    struct Case {
        const char* stored;
        float music, sound;
        bool warned;
    };
    // Each volume is limited by itself: 7.5 and -2 become 1 and 0, while 1e30 becomes 1 and the
    // 0.25 beside it stays. One value out of range is enough for the warning.
    const Case cases[] = {
        {R"({"isMusicMuted":false,"isSoundMuted":true,"musicVolume":7.5,"soundVolume":-2,"Name":"settings"})", 1.0f, 0.0f, true},
        {R"({"isMusicMuted":false,"isSoundMuted":false,"musicVolume":1e30,"soundVolume":0.25,"Name":"settings"})", 1.0f, 0.25f,
         true},
        {R"({"isMusicMuted":false,"isSoundMuted":false,"musicVolume":0.4,"soundVolume":0.6,"Name":"settings"})", 0.4f, 0.6f,
         false},
        // Not an entity at all: kept aside by the save service, the defaults play.
        {R"({"musicVolume":"loud")", 1.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Stored before the restart, because the new manager takes its settings from the save when
        // it starts.
        Save().SaveData("settings", c.stored);
        RestartWith();
        // Both the entity and the audio are checked, since loading brings the entity itself into
        // range and not just what is played.
        const auto entity = settingsManager->GetEntity();
        EXPECT_FLOAT_EQ(entity->musicVolume, c.music);
        EXPECT_FLOAT_EQ(entity->soundVolume, c.sound);
        EXPECT_FLOAT_EQ(Audio().MusicVolume(), c.music);
        EXPECT_FLOAT_EQ(Audio().SoundVolume(), c.sound);
        EXPECT_EQ(logs->Contains("saved volumes out of range"), c.warned);
        // Cleared so that a warning cannot carry over: the third case expects none and follows two
        // that warn.
        logs->Clear();
    }
}

// The setter keeps 1.5 in the entity, and the limit shows in the audio. Loading differs, as there
// the entity is limited too.
TEST_F(SettingsTests, AVolumeAboveOneIsStoredAsGivenAndPlayedAtOne) {
    settingsManager->SetMusicVolume(1.5f);
    EXPECT_FLOAT_EQ(settingsManager->GetEntity()->musicVolume, 1.5f);
    EXPECT_FLOAT_EQ(Audio().MusicVolume(), 1.0f);
    // NaN equals no number, so matching 1.0 afterwards proves that the earlier volume was left in
    // place.
    settingsManager->SetSoundVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(settingsManager->GetEntity()->soundVolume, 1.0f) << "not a number is refused";
}

TEST_F(SettingsTests, TheWindowOpensFromItsButtonAndItsControlsChangeAndSaveTheSettings) {
    StartInput();
    // The button is made from its template under the windows' canvas, so the tap reaches it by its
    // position on the screen.
    Engine::GameObject& buttonObject = Engine::Prefabs::Find(Quellor::Game::MenuWindowPrefabs::SettingsButtonTemplate)
                                           ->Instantiate(&Windows()->Canvas()->transform());
    StepFrames(2);
    Tap(CentreOf(*buttonObject.GetComponent<Quellor::Game::SettingsButton>()));
    StepFrames(30);
    Tovane::BaseServices::Windows::Window* open = nullptr;
    ASSERT_TRUE(Windows()->IsWindowOpen(SettingsWindow::WindowId, open));
    auto* window = dynamic_cast<SettingsWindow*>(open);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Save().CheckKeyExist("settings")) << "opening the window writes nothing";
    EXPECT_FLOAT_EQ(window->musicSlider->value(), 1.0f);
    EXPECT_TRUE(window->musicToggle->isOn());
    EXPECT_EQ(window->musicIcon->sprite(), "music_on");

    // Drag the music handle to a quarter of the track.
    Engine::Slider& music = *window->musicSlider;
    // The handle's parent serves as the track. For a track that starts at x 100 and is 200 wide, a
    // quarter is x 150.
    const Engine::Rect track = music.handleRect->parentRectTransform()->ScreenRect();
    Drag(CentreOf(*music.handleRect), {track.xMin() + 0.25f * track.width, track.center().y});
    // The drag may land slightly off the quarter. The next check compares the audio with the value
    // the slider reached, so its tolerance is far smaller.
    EXPECT_NEAR(music.value(), 0.25f, 0.02f);
    EXPECT_NEAR(Audio().MusicVolume(), music.value(), 1e-5f);
    EXPECT_FLOAT_EQ(Audio().SoundVolume(), 1.0f) << "the other slider did not move";
    ASSERT_TRUE(Save().CheckKeyExist("settings"));

    // Switch the sound off: muted, its icon changes, its volume stays.
    Tap(CentreOf(*window->soundToggle));
    EXPECT_FALSE(window->soundToggle->isOn());
    EXPECT_TRUE(Audio().SoundMuted());
    EXPECT_EQ(window->soundIcon->sprite(), "sound_off");
    EXPECT_FLOAT_EQ(Audio().SoundVolume(), 1.0f);

    // The saved choices are what the next start plays.
    const float saved = music.value();
    window->Close();
    RestartWith();
    EXPECT_NEAR(Audio().MusicVolume(), saved, 1e-5f);
    EXPECT_TRUE(Audio().SoundMuted());
    EXPECT_FALSE(Audio().MusicMuted());
}

TEST_F(SettingsTests, AClosedWindowsControlsNoLongerReachTheSettings) {
    auto* window = Open<SettingsWindow>(SettingsWindow::WindowId);
    ASSERT_NE(window, nullptr);
    // The handle proves that the slider still exists after Close, with no frame stepped in
    // between. SetValue therefore acts on a live control, and the unchanged volume shows that
    // closing cut its connection.
    Engine::Handle<Engine::Slider> slider(window->musicSlider.Get());
    window->Close();
    ASSERT_TRUE(slider);
    slider->SetValue(0.1f);
    EXPECT_FLOAT_EQ(Audio().MusicVolume(), 1.0f);
    EXPECT_FALSE(Save().CheckKeyExist("settings"));
}

} // namespace
