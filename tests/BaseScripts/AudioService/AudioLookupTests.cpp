// Finding sounds and music by name (in the default or a named library) and by the index of a
// generated enumeration value, and the errors when the lookup finds nothing.
#include <string>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "tests/BaseScripts/AudioService/AudioServiceFixture.h"

using namespace AudioTests;

namespace {
class AudioLookupTest : public AudioServiceFixture {};
const std::string Hint = "Make sure you're using the correct library or consider re-generating your Library!";
} // namespace

TEST_F(AudioLookupTest, ByNameInTheDefaultOrANamedLibrary) {
    AddSound("click");
    auto* levelUp = AddSound("level-up");
    auto other = std::make_shared<AudioLibrary>();
    other->name = "Other";
    auto s = std::make_shared<SoundFileObject>();
    s->name = "level-up";
    s->files.push_back(Clip(0.5f));
    other->Sounds.push_back(s);
    settings.libraries.push_back(other);
    Build();

    struct Case {
        const char* library;
        SoundFileObject* expected;
    };
    for (const Case& c : {Case{"", levelUp}, Case{"   ", levelUp}, Case{"TestLibrary", levelUp}, Case{"Other", s.get()}}) {
        auto* channel = service->PlaySound("level-up", c.library);
        ASSERT_NE(channel, nullptr) << "library '" << c.library << "'";
        EXPECT_EQ(channel->AudioFile(), c.expected) << "library '" << c.library << "'";
    }
    EXPECT_EQ(logs->Count(Engine::LogLevel::Error), 0);
}

TEST_F(AudioLookupTest, UnknownNamesLogTheirErrorAndPlayNothing) {
    AddSound("click");
    AddMusic("theme");
    Build();
    EXPECT_EQ(service->PlaySound("click", "Nope"), nullptr);
    EXPECT_TRUE(logs->Contains("Provided library name \"Nope\" does not exist\"!\n"));
    EXPECT_EQ(service->PlaySound("clack"), nullptr);
    EXPECT_TRUE(logs->Contains("Provided sound name \"clack\" does not exist in library \"TestLibrary\"!\n" + Hint));
    EXPECT_TRUE(logs->Contains("AudioService was passed a null sound file!"));
    EXPECT_EQ(service->PlayMusic("tune"), nullptr);
    EXPECT_TRUE(logs->Contains("Provided music \"tune\" does not exist in library \"TestLibrary\"!\n" + Hint));
    EXPECT_EQ(BusySoundChannels(), 0);
}

TEST_F(AudioLookupTest, ByEnumerationIndexInTheDefaultLibraryOnly) {
    AddSound("a");
    auto* b = AddSound("b");
    AddSound("c");
    AddMusic("theme");
    Build();
    auto* channel = service->PlaySound(AudioEnumValue{1, "b"}, static_cast<Engine::Transform*>(nullptr), nullptr);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->AudioFile(), b);

    EXPECT_EQ(service->PlaySound(AudioEnumValue{5, "Stale"}, Engine::Vector3{}, nullptr), nullptr);
    EXPECT_TRUE(logs->Contains("Provided sound \"Stale\" does not exist in library \"TestLibrary\"!\n" + Hint));
    EXPECT_FALSE(service->IsSoundPlaying(AudioEnumValue{-1, "Negative"}, static_cast<Engine::Transform*>(nullptr)));
    EXPECT_TRUE(logs->Contains("Provided sound \"Negative\""));
    EXPECT_FALSE(service->IsMusicPlaying(AudioEnumValue{1, "NoSuchTune"}));
    EXPECT_TRUE(logs->Contains("Provided music \"NoSuchTune\" does not exist in library \"TestLibrary\"!"));
}

TEST_F(AudioLookupTest, WithoutADefaultLibraryLookupsLogTheErrorAndFindNothing) {
    settings.defaultLibrary = nullptr;
    settings.libraries.clear();
    Build();
    EXPECT_TRUE(logs->Contains("No Audio Library specified in AudioService!"));
    EXPECT_EQ(service->Library(), nullptr);

    EXPECT_EQ(service->PlaySound("level-up"), nullptr);
    EXPECT_TRUE(logs->Contains("Provided sound name \"level-up\" does not exist in library \"\"!"));
    EXPECT_EQ(service->PlaySound(AudioEnumValue{0, "levelup"}, static_cast<Engine::Transform*>(nullptr), nullptr), nullptr);
    EXPECT_TRUE(logs->Contains("Provided sound \"levelup\" does not exist in library \"\"!"));
    EXPECT_EQ(service->PlayMusic(AudioEnumValue{0, "theme"}, true), nullptr);
    EXPECT_EQ(service->MainMusicEnumAsInt(), -1);
    EXPECT_EQ(BusySoundChannels(), 0);
}

TEST_F(AudioLookupTest, MainMusicIsKnownByItsIndexInTheDefaultLibrary) {
    AddMusic("menu");
    auto* battle = AddMusic("battle");
    Build();
    EXPECT_EQ(service->MainMusicEnumAsInt(), -1);
    service->FadeMusicIn(battle, 1.0f, true);
    EXPECT_EQ(service->MainMusic(), battle);
    EXPECT_EQ(service->MainMusicEnumAsInt(), 1);
}

TEST_F(AudioLookupTest, TheListenerSearchPrefersTheMainCameraAndIsQuietWithoutDebugLog) {
    Build();
    auto lines = logs->Lines();
    ASSERT_EQ(lines.size(), 1u) << "with no listener anywhere the only message is the warning";
    EXPECT_EQ(lines[0].level, Engine::LogLevel::Warning);
    EXPECT_EQ(lines[0].message, "Scene is missing an AudioListener!");
    EXPECT_EQ(service->AudioListener(), nullptr);

    auto& stray = Engine::GameObject::Create("stray").AddComponent<Engine::AudioListener>();
    auto& cameraObject = Engine::GameObject::Create("camera");
    cameraObject.tag = "MainCamera";
    cameraObject.AddComponent<Engine::Camera>();
    auto& ears = cameraObject.AddComponent<Engine::AudioListener>();
    Engine::SceneManager::Register(1, "Other", {});
    Engine::SceneManager::LoadScene(1, Engine::LoadSceneMode::Additive);
    EXPECT_EQ(service->AudioListener(), &ears) << "each scene load searches again; the main camera's listener wins";
    EXPECT_TRUE(logs->Contains("AudioService located an AudioListener successfully!"));
    (void)stray;

    logs->Clear();
    service.reset();
    debugLog = false;
    Engine::DestroyImmediate(&cameraObject);
    Engine::DestroyImmediate(&stray.gameObject());
    Build();
    EXPECT_EQ(logs->Count("AudioListener"), 0) << "debugLog off silences both lines";
}

TEST_F(AudioLookupTest, AListenerAddedWhileTheSceneIsStillBeingBuiltIsFoundWithoutAWarning) {
    Build(false);
    auto& cameraObject = Engine::GameObject::Create("camera");
    auto& ears = cameraObject.AddComponent<Engine::AudioListener>();
    StepFrames(1);
    EXPECT_EQ(service->AudioListener(), &ears);
    EXPECT_FALSE(logs->Contains("Scene is missing an AudioListener!"));
    EXPECT_EQ(logs->Count("AudioService located an AudioListener successfully!"), 1);
    Engine::SceneManager::Register(1, "Other", {});
    Engine::SceneManager::LoadScene(1, Engine::LoadSceneMode::Additive);
    StepFrames(1);
    EXPECT_FALSE(logs->Contains("Scene is missing an AudioListener!"));
}
