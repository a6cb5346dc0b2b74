// The mixing routine and the clock-less advance of the null device: both must agree on where a
// voice is, so a sound ends at the same moment heard or headless.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"

using namespace Engine;

namespace {

std::shared_ptr<AudioClip> Constant(int frames, float value, int rate = 22050) {
    return std::make_shared<AudioClip>("c", 1, rate, std::vector<float>(static_cast<std::size_t>(frames), value));
}

std::shared_ptr<AudioClip> Sine(float hz, float seconds, int rate) {
    std::vector<float> s(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = std::sin(2.0f * 3.14159265f * hz * static_cast<float>(i) / static_cast<float>(rate));
    return std::make_shared<AudioClip>("sine", 1, rate, std::move(s));
}

std::shared_ptr<AudioVoice> Start(AudioMixer& m, std::shared_ptr<AudioClip> clip, bool loop = false) {
    auto v = m.AddVoice();
    std::lock_guard lock(m.Mutex());
    v->clip = std::move(clip);
    v->loop = loop;
    v->playing = true;
    return v;
}

float Rms(const std::vector<float>& stereo, std::size_t fromFrame) {
    double sum = 0;
    std::size_t n = 0;
    for (std::size_t i = fromFrame * 2; i < stereo.size(); i += 2, ++n) sum += stereo[i] * stereo[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(n)));
}

} // namespace

TEST(AudioMixerTest, AdvanceMovesVoicesByTimeTimesPitchAndEndsOneShots) {
    AudioMixer m(44100);
    auto oneShot = Start(m, Constant(22050, 0.1f)); // 1 s at 22050 Hz
    auto fast = Start(m, Constant(22050, 0.1f));
    auto looped = Start(m, Constant(22050, 0.1f), true);
    auto delayed = Start(m, Constant(22050, 0.1f));
    auto frozen = Start(m, Constant(22050, 0.1f));
    {
        std::lock_guard lock(m.Mutex());
        fast->pitch = 2.0f;
        delayed->delay = 0.5;
        frozen->pitch = 0.0f;
    }
    m.Advance(0.75);
    {
        std::lock_guard lock(m.Mutex());
        EXPECT_NEAR(oneShot->position, 0.75 * 22050, 1e-6);
        EXPECT_TRUE(oneShot->playing);
        EXPECT_FALSE(fast->playing) << "pitch 2 ends a 1 s clip after 0.5 s";
        EXPECT_EQ(fast->position, 0.0) << "a finished voice is rewound";
        EXPECT_NEAR(delayed->position, 0.25 * 22050, 1e-6) << "the delay is waited out before playback moves";
        EXPECT_EQ(frozen->position, 0.0);
        EXPECT_TRUE(frozen->playing);
    }
    m.Advance(0.5);
    std::lock_guard lock(m.Mutex());
    EXPECT_FALSE(oneShot->playing);
    EXPECT_TRUE(looped->playing);
    EXPECT_NEAR(looped->position, 0.25 * 22050, 1e-6) << "a loop wraps round";
}

TEST(AudioMixerTest, MixResamplesAppliesGainAndPanAndEndsWhereAdvanceWould) {
    AudioMixer m(44100);
    // 100 frames at 22050 Hz last 200 frames at 44100 Hz.
    auto v = Start(m, Constant(100, 1.0f));
    {
        std::lock_guard lock(m.Mutex());
        v->gain = 0.5f;
        v->pan = -1.0f; // hard left
    }
    std::vector<float> out(2 * 300, 9.0f);
    m.Mix(out.data(), 300);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], 0.0f) << "hard left leaves the right channel silent";
    EXPECT_FLOAT_EQ(out[2 * 199], 0.5f);
    EXPECT_FLOAT_EQ(out[2 * 200], 0.0f) << "the voice ends after its resampled length";
    std::lock_guard lock(m.Mutex());
    EXPECT_FALSE(v->playing);
}

TEST(AudioMixerTest, MixHonoursDelayAndClampsTheSum) {
    AudioMixer m(22050);
    auto a = Start(m, Constant(1000, 0.8f));
    auto b = Start(m, Constant(1000, 0.8f));
    {
        std::lock_guard lock(m.Mutex());
        b->delay = 10.0 / 22050.0;
    }
    std::vector<float> out(2 * 20);
    m.Mix(out.data(), 20);
    EXPECT_FLOAT_EQ(out[2 * 5], 0.8f) << "only the undelayed voice sounds during the delay";
    EXPECT_FLOAT_EQ(out[2 * 15], 1.0f) << "two voices of 0.8 clip at full scale";
}

TEST(AudioMixerTest, FiltersShapeTheSignalUnlessBypassed) {
    const int rate = 22050;
    struct Case {
        const char* what;
        float hz;
        AudioFilterSettings filters;
        bool bypass;
        float minRatio, maxRatio; // output RMS over input RMS, after the filter settles
    };
    AudioFilterSettings low;
    low.lowPassOn = true;
    low.lowPass = {500.0f, 1.0f};
    AudioFilterSettings high;
    high.highPassOn = true;
    high.highPass = {4000.0f, 1.0f};
    AudioFilterSettings distort;
    distort.distortionOn = true;
    distort.distortion = {0.9f};
    std::vector<Case> cases = {
        {"low-pass removes a high tone", 6000, low, false, 0.0f, 0.1f},
        {"low-pass keeps a low tone", 100, low, false, 0.9f, 1.1f},
        {"high-pass removes a low tone", 100, high, false, 0.0f, 0.05f},
        {"bypass skips the filter", 6000, low, true, 0.99f, 1.01f},
        {"distortion squares up a sine (louder RMS at the same peak)", 200, distort, false, 1.15f, 1.45f},
    };
    for (const auto& c : cases) {
        AudioMixer m(rate);
        auto v = Start(m, Sine(c.hz, 0.5f, rate));
        {
            std::lock_guard lock(m.Mutex());
            v->bypassEffects = c.bypass;
            v->filters.Configure(c.filters, rate);
        }
        std::vector<float> out(2 * rate / 4);
        m.Mix(out.data(), rate / 4);
        float ratio = Rms(out, 2000) / (1.0f / std::sqrt(2.0f));
        EXPECT_GE(ratio, c.minRatio) << c.what;
        EXPECT_LE(ratio, c.maxRatio) << c.what;
    }
}

TEST(AudioMixerTest, EchoRepeatsTheSignalAfterItsDelay) {
    const int rate = 10000;
    AudioMixer m(rate);
    std::vector<float> click(2000, 0.0f);
    click[0] = 1.0f;
    auto v = Start(m, std::make_shared<AudioClip>("click", 1, rate, click));
    AudioFilterSettings echo;
    echo.echoOn = true;
    echo.echo = {100.0f, 0.5f, 1.0f, 1.0f}; // 100 ms = 1000 samples
    {
        std::lock_guard lock(m.Mutex());
        v->filters.Configure(echo, rate);
    }
    std::vector<float> out(2 * 2000);
    m.Mix(out.data(), 2000);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    EXPECT_FLOAT_EQ(out[2 * 1000], 1.0f) << "the first repeat, at the wet mix";
    EXPECT_FLOAT_EQ(out[2 * 500], 0.0f);
}
