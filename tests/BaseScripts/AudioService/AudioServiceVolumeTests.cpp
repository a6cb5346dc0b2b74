// The volume and mute properties: what they store, which callbacks they raise and in what
// order, the start volumes read from the preference store, and the effective volume channels hear.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "tests/BaseScripts/AudioService/AudioServiceFixture.h"

using namespace AudioTests;

namespace {

class AudioServiceVolumeTest : public AudioServiceFixture {
protected:
    // Records every volume callback as "name=value".
    void Record() {
        subs.Add(service->OnMasterVolumeChanged().Subscribe([this](float v) { calls.push_back("master=" + Text(v)); }));
        subs.Add(service->OnMusicVolumeChanged().Subscribe([this](float v) { calls.push_back("music=" + Text(v)); }));
        subs.Add(service->OnSoundVolumeChanged().Subscribe([this](float v) { calls.push_back("sound=" + Text(v)); }));
        subs.Add(service->OnVoiceVolumeChanged().Subscribe([this](float v) { calls.push_back("voice=" + Text(v)); }));
    }
    static std::string Text(float v) {
        std::string s = std::to_string(v);
        return s.substr(0, s.find('.') + 3);
    }
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    Engine::SubscriptionSet subs;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

} // namespace

TEST_F(AudioServiceVolumeTest, SettersClampStoreAndRaiseTheirCallbacks) {
    Build();
    Record();
    service->SetMusicVolume(0.5f);
    Take();
    service->SetMusicVolume(1.5f);
    EXPECT_EQ(service->MusicVolume(), 1.0f);
    EXPECT_EQ(Take(), (Calls{"music=1.00"}));
    service->SetMusicVolume(1.0f);
    EXPECT_EQ(Take(), Calls{}) << "an unchanged volume raises nothing";
    service->SetSoundVolume(-2.0f);
    service->SetVoiceVolume(0.25f);
    EXPECT_EQ(Take(), (Calls{"sound=0.00", "voice=0.25"}));

    service->SetMasterVolume(0.5f);
    EXPECT_EQ(Take(), (Calls{"master=0.50", "music=1.00", "sound=0.00", "voice=0.25"}));
    service->MuteAll(true);
    service->MuteAll(true);
    EXPECT_TRUE(service->MasterMuted());
    EXPECT_EQ(Take(), (Calls{"master=0.50", "music=1.00", "sound=0.00", "voice=0.25"})) << "a repeated master mute raises nothing";

    // Channel mutes store without comparing and always raise, with the channel's own volume.
    service->MuteSound(true);
    service->MuteSound(true);
    service->MuteMusic(false);
    service->MuteVoice(true);
    EXPECT_EQ(Take(), (Calls{"sound=0.00", "sound=0.00", "music=1.00", "voice=0.25"}));
    EXPECT_TRUE(service->SoundMuted());
    EXPECT_TRUE(service->VoiceMuted());
    EXPECT_FALSE(service->MusicMuted());
}

TEST_F(AudioServiceVolumeTest, AFailingSubscriberStopsLaterCallbacksButTheValueIsStored) {
    Build();
    auto failing = service->OnMasterVolumeChanged().Subscribe([](float) { throw std::runtime_error("boom"); });
    Record();
    EXPECT_THROW(service->SetMasterVolume(0.3f), std::runtime_error);
    EXPECT_FLOAT_EQ(service->MasterVolume(), 0.3f);
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(AudioServiceVolumeTest, StartVolumesComeFromThePreferenceStoreWhichIsNeverWritten) {
    Engine::Preferences::SetFloat("MUSIC_VOL", 0.25f);
    Engine::Preferences::SetFloat("VOICE_VOL", 7.0f);
    Engine::Preferences::SetInt("SOUND_MUTE", 1);
    Engine::Preferences::SetInt("MASTER_MUTE", 0);
    ASSERT_TRUE(Engine::Preferences::Save());
    auto before = Engine::Files::ReadAllBytes(Engine::Preferences::FilePath()).data;
    Engine::Preferences::Reload();

    Build(false);
    EXPECT_EQ(service->MusicVolume(), 1.0f) << "the manager reads the store when it starts, not before";
    StepFrames(1);
    EXPECT_EQ(service->MusicVolume(), 0.25f);
    EXPECT_EQ(service->SoundVolume(), 1.0f);
    EXPECT_TRUE(service->SoundMuted());
    EXPECT_FALSE(service->MasterMuted());
    EXPECT_EQ(service->VoiceVolume(), 1.0f) << "a stored volume outside 0..1 is kept inside";
    EXPECT_TRUE(logs->Contains("VOICE_VOL"));

    service->SetMusicVolume(0.75f);
    service->MuteSound(false);
    StepFrames(2);
    Engine::Preferences::Save();
    EXPECT_EQ(Engine::Files::ReadAllBytes(Engine::Preferences::FilePath()).data, before);
}

TEST_F(AudioServiceVolumeTest, WithoutPreferenceStorageTheStoreIsIgnored) {
    Engine::Preferences::SetFloat("MUSIC_VOL", 0.25f);
    settings.saveVolumeToPreferences = false;
    Build();
    EXPECT_EQ(service->MusicVolume(), 1.0f);
}

TEST_F(AudioServiceVolumeTest, PlayingChannelsFollowTheirVolumeChannel) {
    auto* sound = AddSound("s", 5.0f);
    sound->relativeVolume = 0.5f;
    auto* voice = AddSound("v", 5.0f);
    voice->channelOverride = VolumeChannel::Voice;
    auto* music = AddMusic("m");
    Build();
    auto* soundChannel = service->PlaySound(sound, static_cast<Engine::Transform*>(nullptr), nullptr);
    auto* voiceChannel = service->PlaySound(voice, static_cast<Engine::Transform*>(nullptr), nullptr);
    service->PlayMusic(music, true);
    Engine::AudioSource& s = *soundChannel->AudioSource();
    Engine::AudioSource& v = *voiceChannel->AudioSource();
    Engine::AudioSource& m = *service->MainMusicHelper()->AudioSource();
    EXPECT_FLOAT_EQ(s.volume(), 0.5f);

    service->SetSoundVolume(0.5f);
    EXPECT_FLOAT_EQ(s.volume(), 0.25f);
    EXPECT_FLOAT_EQ(v.volume(), 1.0f) << "a voice asset follows the voice volume, not the sound volume";
    service->SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(s.volume(), 0.125f);
    EXPECT_FLOAT_EQ(v.volume(), 0.5f);
    EXPECT_FLOAT_EQ(m.volume(), 0.5f);
    service->MuteMusic(true);
    EXPECT_FLOAT_EQ(m.volume(), 0.0f);
    EXPECT_FLOAT_EQ(s.volume(), 0.125f);
    service->MuteAll(true);
    EXPECT_FLOAT_EQ(s.volume(), 0.0f);
    EXPECT_FLOAT_EQ(v.volume(), 0.0f);
}
