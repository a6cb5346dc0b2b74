// The audio config assets: the committed default library with its generated clips, and the
// settings and library files that must be refused (with the file and field named) or accepted.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/AudioService/AudioLibraryLoader.h"
#include "engine/json/Json.h"
#include "tests/BaseScripts/AudioService/AudioServiceFixture.h"

using namespace AudioTests;

namespace {

class AudioAssetLoadingTest : public AudioServiceFixture {
protected:
    void SetUp() override {
        AudioServiceFixture::SetUp();
        Engine::Paths::SetAssetsPath(DataDir().string());
        std::filesystem::create_directories(DataDir() / "audio");
        std::filesystem::copy_file(TestSupport::SourceDir() / "assets" / "audio" / "click.wav", DataDir() / "audio" / "click.wav");
    }
    void TearDown() override {
        Engine::Paths::SetAssetsPath("");
        AudioServiceFixture::TearDown();
    }
    void Write(const std::string& relative, const std::string& text) { std::ofstream(DataDir() / relative) << text; }
    bool Load(const std::string& settingsText, AudioServiceSettings& out, std::string& error) {
        auto json = Engine::ParseJson(settingsText);
        EXPECT_TRUE(json.has_value()) << settingsText;
        return LoadAudioServiceSettings(*json, "AudioServiceSettings.json", out, error);
    }
};

} // namespace

TEST_F(AudioAssetLoadingTest, TheDefaultLibraryHoldsEverySoundTheGameNamesInSmallClips) {
    Engine::Paths::SetAssetsPath((TestSupport::SourceDir() / "assets").string());
    AudioLibraryLoader loader;
    std::string error;
    auto library = loader.Load("audio/DefaultAudioLibrary.json", error);
    ASSERT_NE(library, nullptr) << error;
    for (const char* name : {"click", "hit", "arrow", "spell", "shield", "beam", "summon", "heal", "merge", "place", "purchase",
                             "purchase-failed", "coin", "combat-start", "monster-combat-start", "level-up", "chest-open", "card-place",
                             "reward", "victory", "defeat"})
        EXPECT_NE(library->FindSound(name), nullptr) << name;
    for (const char* name : {"menu-music", "battle-music"}) {
        ASSERT_NE(library->FindMusic(name), nullptr) << name;
        EXPECT_NE(library->FindMusic(name)->loopMode, LoopMode::NoLooping) << name;
    }
    EXPECT_EQ(library->FindSound("hit")->files.size(), 3u);
    for (const auto& asset : library->Sounds)
        for (const auto& clip : asset->files) {
            ASSERT_NE(clip, nullptr) << asset->name;
            EXPECT_EQ(clip->channels(), 1) << asset->name;
            EXPECT_EQ(clip->frequency(), 22050) << asset->name;
            EXPECT_LT(clip->length(), 2.0f) << asset->name;
        }
    auto sounds = AudioLibrary::GetEnumType(library->soundNamespaceGenerated + library->soundEnumGenerated);
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(sounds->valueNames.size(), library->Sounds.size());
    EXPECT_EQ(sounds->Value(static_cast<int>(library->Sounds.size()) - 1).name, library->Sounds.back()->SafeName());
}

TEST_F(AudioAssetLoadingTest, SettingsNameTheirLibrariesAndShareThemByPath) {
    Write("audio/Lib.json", R"({"name": "Lib", "Sounds": [{"name": "click", "files": ["click.wav", null], "loopMode": 1,
        "lowPassFilter": {"enabled": true, "cutoffFrequency": 900}, "mixerGroupOverride": "Sfx"}],
        "Music": [{"name": "theme", "files": ["click.wav"]}]})");
    AudioServiceSettings s;
    std::string error;
    ASSERT_TRUE(Load(R"({"defaultLibrary": "audio/Lib.json", "libraries": ["audio/Lib.json"], "startingSoundChannels": 4,
        "spatializationMode": 3, "musicGroup": "Music", "musicVolumeKey": "MV"})", s, error)) << error;
    ASSERT_NE(s.defaultLibrary, nullptr);
    EXPECT_EQ(s.libraries.at(0), s.defaultLibrary);
    EXPECT_EQ(s.startingSoundChannels, 4);
    EXPECT_EQ(s.startingMusicChannels, 3);
    EXPECT_EQ(s.spatializationMode, AudioServiceSettings::SpatializeUpdateMode::Parented);
    EXPECT_EQ(s.musicGroup, Engine::AudioMixerGroup::Get("Music"));
    EXPECT_EQ(s.musicVolumeKey, "MV");
    auto* click = s.defaultLibrary->FindSound("click");
    ASSERT_NE(click, nullptr);
    ASSERT_EQ(click->files.size(), 2u);
    EXPECT_EQ(click->files[1], nullptr) << "an empty slot is kept as a missing clip";
    EXPECT_EQ(click->files[0], s.defaultLibrary->FindMusic("theme")->files[0]) << "one clip file is read once";
    EXPECT_TRUE(click->lowPassFilter.enabled);
    EXPECT_EQ(click->lowPassFilter.cutoffFrequency, 900.0f);
    EXPECT_EQ(click->mixerGroupOverride, Engine::AudioMixerGroup::Get("Sfx"));
    EXPECT_EQ(click->loopMode, LoopMode::Looping);
}

TEST_F(AudioAssetLoadingTest, BadFilesAreRefusedWithTheFileAndFieldNamed) {
    struct Case {
        const char* what;
        std::string library; // written to audio/Bad.json when not empty
        std::string settings;
        std::string error;
    };
    const std::string useBad = R"({"defaultLibrary": "audio/Bad.json"})";
    std::vector<Case> cases = {
        {"settings field of the wrong type", "", R"({"spatialSound": "yes"})", "AudioServiceSettings.json: spatialSound: expected a boolean"},
        {"negative channel count", "", R"({"startingSoundChannels": -1})", "startingSoundChannels: expected an integer from 0 to 1024"},
        {"unknown spatialization mode", "", R"({"spatializationMode": 7})", "spatializationMode: expected one of"},
        {"missing library file", "", R"({"libraries": ["audio/None.json"]})", "libraries[0]: "},
        {"library that does not parse", "{", useBad, "Bad.json: is not valid JSON"},
        {"unknown loop mode", R"({"Sounds": [{"name": "a", "loopMode": 9}]})", useBad, "Sounds[0].loopMode: expected one of"},
        {"nameless asset", R"({"Sounds": [{"files": []}]})", useBad, "Sounds[0].name: expected a non-empty name"},
        {"two assets of one name", R"({"Sounds": [{"name": "a"}, {"name": "a"}]})", useBad, "Sounds[1].name: a second asset named \"a\""},
        {"loop points the wrong way round", R"({"Music": [{"name": "m", "loopMode": 2, "loopStart": 3, "loopEnd": 1}]})", useBad,
         "Music[0].loopEnd: loop points need loopEnd after loopStart"},
        {"missing clip file", R"({"Sounds": [{"name": "a", "files": ["nope.wav"]}]})", useBad, "Sounds[0].files[0]: clip \"nope.wav\" could not be read"},
        {"negative volume", R"({"Sounds": [{"name": "a", "relativeVolume": -1}]})", useBad, "Sounds[0].relativeVolume: expected a number of at least 0"},
        {"instance limit beyond 32 bits", R"({"Sounds": [{"name": "a", "maxPlayingInstances": 5000000000}]})", useBad,
         "Sounds[0].maxPlayingInstances: expected an integer"},
        {"filter field of the wrong type", R"({"Sounds": [{"name": "a", "echoFilter": {"delay": "long"}}]})", useBad,
         "Sounds[0].echoFilter.delay: expected a number"},
    };
    for (const auto& c : cases) {
        if (!c.library.empty()) Write("audio/Bad.json", c.library);
        AudioServiceSettings s;
        s.startingSoundChannels = 99;
        std::string error;
        EXPECT_FALSE(Load(c.settings, s, error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(s.startingSoundChannels, 99) << c.what << ": a refused file changes nothing";
    }
}

TEST_F(AudioAssetLoadingTest, UnknownFieldsAreRefusedWithTheFileAndFieldNamed) {
    Write("audio/Lib.json", R"({"Sounds": [{"name": "a", "relativVolume": 0.5}]})");
    AudioServiceSettings s;
    std::string error;
    EXPECT_FALSE(Load(R"({"defaultLibrary": "audio/Lib.json", "dontDestroyOnLoad": true})", s, error));
    EXPECT_NE(error.find("AudioServiceSettings.json: dontDestroyOnLoad: is not a known field"), std::string::npos) << error;
    EXPECT_FALSE(Load(R"({"defaultLibrary": "audio/Lib.json"})", s, error));
    EXPECT_NE(error.find("Lib.json: Sounds[0].relativVolume: is not a known field"), std::string::npos) << error;
    Write("audio/Named.json", R"({"Sounds": [{"name": "a"}]})");
    ASSERT_TRUE(Load(R"({"defaultLibrary": "audio/Named.json"})", s, error)) << error;
    EXPECT_EQ(s.defaultLibrary->name, "Named") << "a library without a name is named after its file";
    EXPECT_EQ(s.defaultLibrary->Sounds.at(0)->relativeVolume, 1.0f);
}

TEST_F(AudioAssetLoadingTest, TheGameSettingsPlayTheLevelUpSoundByName) {
    Engine::Paths::SetAssetsPath((TestSupport::SourceDir() / "assets").string());
    std::string error;
    ASSERT_TRUE(Load(R"({"defaultLibrary": "audio/DefaultAudioLibrary.json", "libraries": ["audio/DefaultAudioLibrary.json"]})", settings,
                     error))
        << error;
    Build();
    auto* channel = service->PlaySound("level-up");
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->AudioSource()->isPlaying());
    StepSeconds(channel->AudioSource()->clip()->length() + 0.05);
    EXPECT_TRUE(channel->IsFree()) << "heard or not, the one-shot ends and frees its channel";
}
