#include "engine/sdl/SdlAudioDevice.h"

#include <cstring>
#include <string>

#include <SDL.h>

#include "engine/core/Log.h"

namespace Engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(int sampleRate, int bufferFrames) {
    std::unique_ptr<SdlAudioDevice> out(new SdlAudioDevice());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("SDL audio could not start: ") + SDL_GetError());
        return nullptr;
    }
    out->ownsSubsystem = true;
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(bufferFrames);
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = out.get();
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware takes, so the mixer always sees
    // float stereo at the rate asked for.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        Log::Error(std::string("SDL audio device could not open: ") + SDL_GetError());
        return nullptr; // the destructor releases the subsystem
    }
    out->device = id;
    out->rate = have.freq;
    return out;
}

SdlAudioDevice::~SdlAudioDevice() {
    Shutdown();
    if (ownsSubsystem && SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Start(AudioMixer& mixer) {
    if (device == 0) return;
    SDL_LockAudioDevice(device);
    source = &mixer;
    SDL_UnlockAudioDevice(device);
    SDL_PauseAudioDevice(device, 0);
}

void SdlAudioDevice::Shutdown() {
    if (device == 0) return;
    // Closing waits for a callback in progress, so the mixer is never read after this returns.
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_CloseAudioDevice(device);
    device = 0;
    source = nullptr;
}

void SdlAudioDevice::Callback(void* self, unsigned char* stream, int length) {
    auto* dev = static_cast<SdlAudioDevice*>(self);
    int frames = length / static_cast<int>(2 * sizeof(float));
    if (dev->source == nullptr) {
        std::memset(stream, 0, static_cast<std::size_t>(length));
        return;
    }
    dev->source->Mix(reinterpret_cast<float*>(stream), frames);
}

} // namespace Engine
