// Reading WAV files into clips: the formats the generator and common tools write, and the
// malformed files that must be refused rather than half-read.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"

using namespace Engine;

namespace {

void Put16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::string Wav(int format, int channels, int rate, int bits, const std::string& data, bool withFormat = true) {
    std::string body = "WAVE";
    if (withFormat) {
        body += "fmt ";
        Put32(body, 16);
        Put16(body, static_cast<std::uint16_t>(format));
        Put16(body, static_cast<std::uint16_t>(channels));
        Put32(body, static_cast<std::uint32_t>(rate));
        Put32(body, static_cast<std::uint32_t>(rate * channels * bits / 8));
        Put16(body, static_cast<std::uint16_t>(channels * bits / 8));
        Put16(body, static_cast<std::uint16_t>(bits));
    }
    body += "data";
    Put32(body, static_cast<std::uint32_t>(data.size()));
    body += data;
    std::string out = "RIFF";
    Put32(out, static_cast<std::uint32_t>(body.size()));
    return out + body;
}

std::string Pcm16(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) Put16(s, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    return s;
}

} // namespace

TEST(AudioClipTest, DecodesTheSupportedSampleFormats) {
    struct Case {
        const char* what;
        std::string file;
        int channels;
        int frames;
        std::vector<float> samples;
    };
    std::string floats;
    for (float f : {0.25f, -1.0f}) {
        std::uint32_t raw;
        std::memcpy(&raw, &f, 4);
        Put32(floats, raw);
    }
    std::vector<Case> cases = {
        {"16-bit mono", Wav(1, 1, 22050, 16, Pcm16({0, 16384, -32768})), 1, 3, {0.0f, 0.5f, -1.0f}},
        {"16-bit stereo", Wav(1, 2, 44100, 16, Pcm16({16384, -16384, 0, 8192})), 2, 2, {0.5f, -0.5f, 0.0f, 0.25f}},
        {"8-bit unsigned", Wav(1, 1, 8000, 8, std::string("\x80\xC0\x00", 3)), 1, 3, {0.0f, 0.5f, -1.0f}},
        {"32-bit float", Wav(3, 1, 48000, 32, floats), 1, 2, {0.25f, -1.0f}},
        // A trailing half frame is dropped rather than read past the data.
        {"odd byte count", Wav(1, 2, 22050, 16, Pcm16({100, 200, 300})), 2, 1, {100 / 32768.0f, 200 / 32768.0f}},
    };
    for (const auto& c : cases) {
        std::string error;
        auto clip = AudioClip::FromWavBytes("x", c.file, &error);
        ASSERT_NE(clip, nullptr) << c.what << ": " << error;
        EXPECT_EQ(clip->channels(), c.channels) << c.what;
        EXPECT_EQ(clip->samples(), c.frames) << c.what;
        ASSERT_EQ(clip->Data().size(), c.samples.size()) << c.what;
        for (std::size_t i = 0; i < c.samples.size(); ++i) EXPECT_FLOAT_EQ(clip->Data()[i], c.samples[i]) << c.what << " sample " << i;
    }
    auto clip = AudioClip::FromWavBytes("x", Wav(1, 1, 22050, 16, Pcm16(std::initializer_list<int>{}) + std::string(44100, '\0')));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
}

TEST(AudioClipTest, RefusesMalformedFiles) {
    std::string good = Wav(1, 1, 22050, 16, Pcm16({1, 2}));
    std::string truncated = good.substr(0, good.size() - 3);
    std::string noFormat = Wav(1, 1, 22050, 16, Pcm16({1}), false);
    struct Case {
        const char* what;
        std::string file;
        const char* error;
    };
    std::vector<Case> cases = {
        {"empty", "", "not a RIFF WAVE file"},
        {"not wave", "RIFF\x04\0\0\0AVI ", "not a RIFF WAVE file"},
        {"chunk past the end", truncated, "chunk runs past the end"},
        {"no format chunk", noFormat, "no format chunk"},
        {"three channels", Wav(1, 3, 22050, 16, Pcm16({1, 2, 3})), "unsupported channel count 3"},
        {"24-bit", Wav(1, 1, 22050, 24, "abc"), "unsupported sample format"},
        {"zero rate", Wav(1, 1, 0, 16, Pcm16({1})), "unsupported sample rate"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(AudioClip::FromWavBytes("x", c.file, &error), nullptr) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
    std::string error;
    EXPECT_EQ(AudioClip::LoadWav("/nonexistent/clip.wav", &error), nullptr);
    EXPECT_EQ(error, "file not found");
}
