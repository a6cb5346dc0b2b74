#include "engine/audio/AudioClip.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <vector>

#include "engine/platform/Files.h"

namespace Engine {

namespace {

std::uint32_t ReadU32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

std::uint16_t ReadU16(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

// Reads sample `i` of a payload as `Decode` converts it: a vector is made straight from a range of
// these, so its floats are written once instead of zeroed first and then overwritten.
template <class Decode>
struct DecodingIterator {
    using iterator_category = std::random_access_iterator_tag;
    using value_type = float;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = float;

    const char* data = nullptr;
    std::size_t index = 0;

    float operator*() const { return Decode{}(data, index); }
    DecodingIterator& operator++() {
        ++index;
        return *this;
    }
    DecodingIterator operator++(int) {
        DecodingIterator before = *this;
        ++index;
        return before;
    }
    difference_type operator-(const DecodingIterator& other) const {
        return static_cast<difference_type>(index) - static_cast<difference_type>(other.index);
    }
    bool operator==(const DecodingIterator& other) const { return index == other.index; }
};

struct DecodePcm8 {
    float operator()(const char* data, std::size_t i) const {
        return (static_cast<float>(static_cast<unsigned char>(data[i])) - 128.0f) / 128.0f;
    }
};
struct DecodePcm16 {
    float operator()(const char* data, std::size_t i) const {
        return static_cast<float>(static_cast<std::int16_t>(ReadU16(data + i * 2))) / 32768.0f;
    }
};
struct DecodeFloat32 {
    float operator()(const char* data, std::size_t i) const {
        std::uint32_t raw = ReadU32(data + i * 4);
        float value;
        std::memcpy(&value, &raw, sizeof value);
        return std::isfinite(value) ? value : 0.0f;
    }
};

template <class Decode>
std::vector<float> DecodeSamples(const char* data, std::size_t count) {
    return std::vector<float>(DecodingIterator<Decode>{data, 0}, DecodingIterator<Decode>{data, count});
}

bool Fail(std::string* error, const std::string& message) {
    if (error != nullptr) *error = message;
    return false;
}

} // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : clipName(std::move(name)),
      channelCount(channels < 1 ? 1 : channels),
      sampleRate(frequency),
      frameCount(static_cast<int>(samples.size() / static_cast<std::size_t>(channels < 1 ? 1 : channels))),
      data(std::move(samples)) {
    data.resize(static_cast<std::size_t>(frameCount) * static_cast<std::size_t>(channelCount));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path, std::string* error) {
    FileReadResult file = Files::ReadAllBytes(path);
    if (!file.Ok()) {
        if (error != nullptr) *error = file.status == FileStatus::NotFound ? "file not found" : file.error;
        return nullptr;
    }
    return FromWavBytes(std::filesystem::path(path).stem().string(), file.data, error);
}

std::shared_ptr<AudioClip> AudioClip::FromWavBytes(std::string name, std::string_view bytes, std::string* error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        Fail(error, "not a RIFF WAVE file");
        return nullptr;
    }
    int format = 0, channels = 0, rate = 0, bits = 0;
    bool haveFormat = false;
    std::string_view payload;
    bool haveData = false;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const char* chunk = bytes.data() + pos;
        std::uint32_t size = ReadU32(chunk + 4);
        std::size_t body = pos + 8;
        if (size > bytes.size() - body) {
            Fail(error, "chunk runs past the end of the file");
            return nullptr;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) {
                Fail(error, "format chunk too short");
                return nullptr;
            }
            format = ReadU16(chunk + 8);
            channels = ReadU16(chunk + 10);
            rate = static_cast<int>(ReadU32(chunk + 12));
            bits = ReadU16(chunk + 22);
            // WAVE_FORMAT_EXTENSIBLE keeps the real format in the first two bytes of its sub-format.
            if (format == 0xFFFE && size >= 26) format = ReadU16(chunk + 32);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            payload = bytes.substr(body, size);
            haveData = true;
        }
        pos = body + size + (size & 1u);
    }
    if (!haveFormat || !haveData) {
        Fail(error, !haveFormat ? "no format chunk" : "no data chunk");
        return nullptr;
    }
    if (channels < 1 || channels > 2) {
        Fail(error, "unsupported channel count " + std::to_string(channels));
        return nullptr;
    }
    if (rate < 1000 || rate > 384000) {
        Fail(error, "unsupported sample rate " + std::to_string(rate));
        return nullptr;
    }
    bool pcm8 = format == 1 && bits == 8, pcm16 = format == 1 && bits == 16, float32 = format == 3 && bits == 32;
    if (!pcm8 && !pcm16 && !float32) {
        Fail(error, "unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) + " bits");
        return nullptr;
    }
    std::size_t width = static_cast<std::size_t>(bits / 8);
    std::size_t count = payload.size() / width;
    count -= count % static_cast<std::size_t>(channels);
    // One loop a format, so that each runs straight through the samples.
    const char* data = payload.data();
    std::vector<float> samples = pcm8    ? DecodeSamples<DecodePcm8>(data, count)
                                 : pcm16 ? DecodeSamples<DecodePcm16>(data, count)
                                         : DecodeSamples<DecodeFloat32>(data, count);
    return std::make_shared<AudioClip>(std::move(name), channels, rate, std::move(samples));
}

} // namespace Engine
