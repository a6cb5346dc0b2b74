#include "engine/audio/AudioFilterChain.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr float Pi = 3.14159265358979f;
}

void AudioFilterChain::Biquad::Design(bool highPass, float cutoff, float q, int sampleRate) {
    float nyquistSafe = 0.45f * static_cast<float>(sampleRate);
    float f = std::clamp(std::isfinite(cutoff) ? cutoff : 5000.0f, 10.0f, nyquistSafe);
    float res = std::clamp(std::isfinite(q) ? q : 1.0f, 0.5f, 10.0f);
    float w0 = 2.0f * Pi * f / static_cast<float>(sampleRate);
    float cosW = std::cos(w0);
    float alpha = std::sin(w0) / (2.0f * res);
    float a0 = 1.0f + alpha;
    if (highPass) {
        b0 = (1.0f + cosW) / 2.0f / a0;
        b1 = -(1.0f + cosW) / a0;
    } else {
        b0 = (1.0f - cosW) / 2.0f / a0;
        b1 = (1.0f - cosW) / a0;
    }
    b2 = b0;
    a1 = -2.0f * cosW / a0;
    a2 = (1.0f - alpha) / a0;
}

float AudioFilterChain::Biquad::Run(float x, int ch) {
    float y = b0 * x + b1 * x1[ch] + b2 * x2[ch] - a1 * y1[ch] - a2 * y2[ch];
    x2[ch] = x1[ch];
    x1[ch] = x;
    y2[ch] = y1[ch];
    y1[ch] = y;
    return y;
}

void AudioFilterChain::Configure(const AudioFilterSettings& settings, int sampleRate) {
    bool rateChanged = sampleRate != rate;
    if (settings.lowPassOn && (rateChanged || !current.lowPassOn || settings.lowPass.cutoffFrequency != current.lowPass.cutoffFrequency ||
                               settings.lowPass.resonanceQ != current.lowPass.resonanceQ))
        low.Design(false, settings.lowPass.cutoffFrequency, settings.lowPass.resonanceQ, sampleRate);
    if (settings.highPassOn && (rateChanged || !current.highPassOn || settings.highPass.cutoffFrequency != current.highPass.cutoffFrequency ||
                                settings.highPass.resonanceQ != current.highPass.resonanceQ))
        high.Design(true, settings.highPass.cutoffFrequency, settings.highPass.resonanceQ, sampleRate);
    if (settings.echoOn) {
        float ms = std::clamp(std::isfinite(settings.echo.delay) ? settings.echo.delay : 500.0f, 10.0f, 5000.0f);
        auto length = static_cast<std::size_t>(std::max(1.0f, ms * static_cast<float>(sampleRate) / 1000.0f));
        if (echoLine[0].size() != length) {
            for (auto& line : echoLine) line.assign(length, 0.0f);
            echoPos = 0;
        }
    }
    current = settings;
    rate = sampleRate;
}

void AudioFilterChain::Reset() {
    low = Biquad{};
    high = Biquad{};
    for (auto& line : echoLine) std::fill(line.begin(), line.end(), 0.0f);
    echoPos = 0;
    // Coefficients are designed again at the next Configure.
    current.lowPassOn = current.highPassOn = false;
}

void AudioFilterChain::Process(float* frame, int channels) {
    const AudioFilterSettings& s = current;
    for (int ch = 0; ch < channels; ++ch) {
        float x = frame[ch];
        if (s.distortionOn) {
            float level = std::clamp(s.distortion.distortionLevel, 0.0f, 0.99f);
            float k = 2.0f * level / (1.0f - level);
            x = (1.0f + k) * x / (1.0f + k * std::fabs(x));
        }
        if (s.echoOn && !echoLine[ch].empty()) {
            float delayed = echoLine[ch][static_cast<std::size_t>(echoPos)];
            echoLine[ch][static_cast<std::size_t>(echoPos)] = x + delayed * std::clamp(s.echo.decayRatio, 0.0f, 1.0f);
            x = x * s.echo.dryMix + delayed * s.echo.wetMix;
        }
        if (s.highPassOn) x = high.Run(x, ch);
        if (s.lowPassOn) x = low.Run(x, ch);
        frame[ch] = x;
    }
    if (s.echoOn && !echoLine[0].empty()) echoPos = (echoPos + 1) % static_cast<int>(echoLine[0].size());
}

} // namespace Engine
