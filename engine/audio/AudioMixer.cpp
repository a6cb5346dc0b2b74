#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioMixer::AudioMixer(int sampleRate) : rate(sampleRate > 0 ? sampleRate : 44100) {}

std::shared_ptr<AudioVoice> AudioMixer::AddVoice() {
    auto voice = std::make_shared<AudioVoice>();
    std::lock_guard lock(mutex);
    voices.push_back(voice);
    return voice;
}

void AudioMixer::RemoveVoice(const std::shared_ptr<AudioVoice>& voice) {
    std::lock_guard lock(mutex);
    voices.erase(std::remove(voices.begin(), voices.end(), voice), voices.end());
}

std::size_t AudioMixer::VoiceCount() const {
    std::lock_guard lock(mutex);
    return voices.size();
}

int AudioMixer::SampleRate() const {
    std::lock_guard lock(mutex);
    return rate;
}

void AudioMixer::SetSampleRate(int sampleRate) {
    std::lock_guard lock(mutex);
    if (sampleRate > 0) rate = sampleRate;
}

void AudioMixer::Mix(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + static_cast<std::size_t>(frames) * 2, 0.0f);
    std::lock_guard lock(mutex);
    for (auto& voice : voices)
        if (voice->playing && voice->clip) MixVoice(*voice, out, frames);
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::MixVoice(AudioVoice& v, float* out, int frames) {
    const AudioClip& clip = *v.clip;
    const int n = clip.samples();
    if (n == 0) {
        v.playing = false;
        v.position = 0.0;
        return;
    }
    int i = 0;
    if (v.delay > 0.0) {
        const double waitFrames = v.delay * rate;
        if (waitFrames >= frames) {
            v.delay = std::max(0.0, v.delay - static_cast<double>(frames) / rate);
            return;
        }
        i = static_cast<int>(std::ceil(waitFrames));
        v.delay = 0.0;
    }
    // A pitch of zero or below holds the voice where it is, silent.
    const double step = std::max(0.0f, v.pitch) * static_cast<double>(clip.frequency()) / rate;
    if (step <= 0.0 || i >= frames) return;
    const float g = v.gain * v.spatialGain;
    const float gainL = g * std::min(1.0f, 1.0f - v.pan);
    const float gainR = g * std::min(1.0f, 1.0f + v.pan);
    const bool filtered = !v.bypassEffects && v.filters.Active();
    const int ch = clip.channels();
    const float* data = clip.Data().data();
    double pos = v.position;
    for (; i < frames; ++i) {
        const int i0 = static_cast<int>(pos);
        int i1 = i0 + 1;
        if (i1 >= n) i1 = v.loop ? 0 : i0;
        const float frac = static_cast<float>(pos - i0);
        float s[2];
        for (int c = 0; c < ch; ++c) {
            float a = data[i0 * ch + c];
            s[c] = a + (data[i1 * ch + c] - a) * frac;
        }
        if (filtered) v.filters.Process(s, ch);
        if (ch == 1) {
            out[2 * i] += s[0] * gainL;
            out[2 * i + 1] += s[0] * gainR;
        } else {
            out[2 * i] += s[0] * gainL;
            out[2 * i + 1] += s[1] * gainR;
        }
        pos += step;
        if (pos >= n) {
            if (v.loop) {
                pos = std::fmod(pos, static_cast<double>(n));
            } else {
                v.playing = false;
                pos = 0.0;
                break;
            }
        }
    }
    v.position = pos;
}

void AudioMixer::Advance(double seconds) {
    if (!(seconds > 0.0)) return;
    std::lock_guard lock(mutex);
    for (auto& voicePtr : voices) {
        AudioVoice& v = *voicePtr;
        if (!v.playing || !v.clip) continue;
        const int n = v.clip->samples();
        if (n == 0) {
            v.playing = false;
            v.position = 0.0;
            continue;
        }
        double left = seconds;
        if (v.delay > 0.0) {
            double waited = std::min(v.delay, left);
            v.delay -= waited;
            left -= waited;
        }
        v.position += left * std::max(0.0f, v.pitch) * v.clip->frequency();
        if (v.position >= n) {
            if (v.loop) {
                v.position = std::fmod(v.position, static_cast<double>(n));
            } else {
                v.playing = false;
                v.position = 0.0;
            }
        }
    }
}

} // namespace Engine
