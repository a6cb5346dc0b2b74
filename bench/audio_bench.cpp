// The mixing routine the SDL device runs in its audio callback: 32 playing voices mixed for one
// second of 48 kHz stereo, in the device's 1024-frame buffers, plain and with filters on.
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"

#include "engine/audio/AudioMixer.h"

namespace {

constexpr int OutputRate = 48000;
constexpr int BufferFrames = 1024;
constexpr int Voices = 32;

std::shared_ptr<Engine::AudioClip> Tone(float hz) {
    const int rate = 22050;
    std::vector<float> s(static_cast<std::size_t>(rate) * 2);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.1f * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(i) / rate);
    return std::make_shared<Engine::AudioClip>("tone", 1, rate, std::move(s));
}

void MixOneSecond(benchmark::State& state, bool filtered) {
    Engine::AudioMixer mixer(OutputRate);
    std::vector<std::shared_ptr<Engine::AudioVoice>> voices;
    for (int i = 0; i < Voices; ++i) {
        auto v = mixer.AddVoice();
        std::lock_guard lock(mixer.Mutex());
        v->clip = Tone(200.0f + 37.0f * static_cast<float>(i));
        v->loop = true;
        v->playing = true;
        v->pitch = 0.9f + 0.01f * static_cast<float>(i);
        v->pan = -1.0f + 2.0f * static_cast<float>(i) / Voices;
        if (filtered) {
            Engine::AudioFilterSettings f;
            f.lowPassOn = true;
            f.lowPass = {2000.0f, 1.0f};
            f.echoOn = true;
            f.echo = {120.0f, 0.4f, 0.5f, 1.0f};
            v->filters.Configure(f, OutputRate);
        }
        voices.push_back(v);
    }
    std::vector<float> buffer(2 * BufferFrames);
    for (auto _ : state) {
        for (int done = 0; done < OutputRate; done += BufferFrames) mixer.Mix(buffer.data(), BufferFrames);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["realtime_x"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Mix32VoicesOneSecond(benchmark::State& state) { MixOneSecond(state, false); }
void BM_Mix32FilteredVoicesOneSecond(benchmark::State& state) { MixOneSecond(state, true); }

} // namespace

BENCHMARK(BM_Mix32VoicesOneSecond)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mix32FilteredVoicesOneSecond)->Unit(benchmark::kMillisecond);

QUELLOR_BENCHMARK_MAIN()
