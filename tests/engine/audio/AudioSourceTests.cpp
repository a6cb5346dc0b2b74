// Sources in a running application: the null device moves playback on by each frame's unscaled
// time, and what a source is set to (gain, group, 3D position, filters) reaches the mix.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

std::shared_ptr<AudioClip> Constant(float seconds, float value = 1.0f, int rate = 22050) {
    return std::make_shared<AudioClip>("c", 1, rate, std::vector<float>(static_cast<std::size_t>(seconds * rate), value));
}

class AudioSourceTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadTestScene();
    }
    AudioSource& MakeSource(const char* name = "source") { return GameObject::Create(name).AddComponent<AudioSource>(); }
    // Left and right of the first mixed frame.
    std::pair<float, float> MixOnce() {
        std::vector<float> out(2 * 4);
        AudioSystem::Instance().Mixer().Mix(out.data(), 4);
        return {out[0], out[1]};
    }
};

} // namespace

TEST_F(AudioSourceTest, OneShotEndsAfterItsLengthInUnscaledTime) {
    auto& source = MakeSource();
    source.SetClip(Constant(0.5f));
    Time::SetTimeScale(0.25f); // sound time does not follow the game clock; pitch does that
    source.Play();
    StepFrames(15);
    EXPECT_NEAR(source.time(), 0.25f, 1e-3f);
    EXPECT_TRUE(source.isPlaying());
    StepFrames(15);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f) << "a finished source is rewound";
}

TEST_F(AudioSourceTest, DelayedStartCountsAsPlayingAndStartsLate) {
    auto& source = MakeSource();
    source.SetClip(Constant(0.5f));
    source.SetPitch(2.0f);
    source.PlayDelayed(0.25f);
    StepFrames(12);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    StepFrames(9);
    EXPECT_NEAR(source.time(), 0.2f, 1e-3f) << "0.1 s at pitch 2";
}

TEST_F(AudioSourceTest, ClipChangeStopAndDisableAllSilenceTheSource) {
    auto& source = MakeSource();
    source.SetClip(Constant(1.0f));
    source.Play();
    StepFrames(6);
    source.SetTime(0.5f);
    EXPECT_NEAR(source.time(), 0.5f, 1e-4f);
    source.SetClip(Constant(1.0f));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.timeSamples(), 0);

    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_FALSE(source.isPlaying()) << "a disabled source does not start";
    EXPECT_TRUE(logs->Contains("is disabled and cannot play"));
}

TEST_F(AudioSourceTest, PlayStartsWhereTheSourceStands) {
    auto& source = MakeSource();
    source.SetClip(Constant(1.0f));
    source.SetTime(0.6f);
    source.Play();
    EXPECT_NEAR(source.time(), 0.6f, 1e-4f);
    StepFrames(6);
    source.Play();
    EXPECT_NEAR(source.time(), 0.7f, 1e-3f) << "playing again keeps the place";
    source.Stop();
    source.Play();
    EXPECT_EQ(source.time(), 0.0f);
    source.SetTime(5.0f);
    EXPECT_LT(source.time(), 1.0f) << "set times are kept inside the clip";
}

TEST_F(AudioSourceTest, GainGroupAndDistanceReachTheMix) {
    auto& listenerObject = GameObject::Create("listener");
    listenerObject.AddComponent<AudioListener>();
    auto group = std::make_shared<AudioMixerGroup>("g");
    group->volume = 0.5f;

    auto& flat = MakeSource("flat");
    flat.SetClip(Constant(1.0f));
    flat.SetVolume(0.8f);
    flat.SetOutputAudioMixerGroup(group);
    flat.Play();
    auto [l, r] = MixOnce();
    EXPECT_FLOAT_EQ(l, 0.4f);
    EXPECT_FLOAT_EQ(r, 0.4f);
    flat.Stop();

    auto& far = MakeSource("far");
    far.SetClip(Constant(1.0f));
    far.SetSpatialBlend(1.0f);
    far.SetMaxDistance(7.0f);
    far.transform().SetPosition({10, 0, 0});
    far.Play();
    auto [fl, fr] = MixOnce();
    EXPECT_FLOAT_EQ(fl, 0.0f);
    EXPECT_FLOAT_EQ(fr, 0.0f) << "beyond its max distance a 3D source is silent";

    far.transform().SetPosition({4, 0, 0}); // half way from 1 to 7, to the listener's right
    StepFrames(1);
    auto [nl, nr] = MixOnce();
    EXPECT_FLOAT_EQ(nr, 0.5f);
    EXPECT_FLOAT_EQ(nl, 0.0f);
}

TEST_F(AudioSourceTest, FiltersOnTheObjectFollowTheirEnabledState) {
    auto& source = MakeSource();
    int rate = AudioSystem::Instance().Mixer().SampleRate();
    std::vector<float> hiss(static_cast<std::size_t>(rate));
    for (std::size_t i = 0; i < hiss.size(); ++i) hiss[i] = (i % 2 == 0) ? 1.0f : -1.0f; // the highest tone there is
    source.SetClip(std::make_shared<AudioClip>("hiss", 1, rate, hiss));
    auto& filter = source.gameObject().AddComponent<AudioLowPassFilter>();
    filter.cutoffFrequency = 200.0f;
    source.Play();
    auto rms = [] {
        std::vector<float> out(2 * 2000);
        AudioSystem::Instance().Mixer().Mix(out.data(), 2000);
        double sum = 0;
        for (std::size_t i = 1000; i < 2000; ++i) sum += out[2 * i] * out[2 * i];
        return std::sqrt(sum / 1000);
    };
    EXPECT_LT(rms(), 0.05);
    filter.SetEnabled(false);
    StepFrames(1);
    EXPECT_GT(rms(), 0.9);
}

TEST_F(AudioSourceTest, ADestroyedSourceLeavesTheMix) {
    std::size_t before = AudioSystem::Instance().Mixer().VoiceCount();
    auto& source = MakeSource();
    EXPECT_EQ(AudioSystem::Instance().Mixer().VoiceCount(), before + 1);
    Destroy(&source.gameObject());
    StepFrames(1);
    EXPECT_EQ(AudioSystem::Instance().Mixer().VoiceCount(), before);
}
