#pragma once
// One playable thing as authored: the clips of which each play picks one, and how they play
// (volume, pitch, looping, 3D, priority, fades, effects, instance limit). The only run-time
// state is the index of the clip picked last.
#include <memory>
#include <string>
#include <vector>

#include "BaseScripts/Runtime/AudioService/AudioEffectRecords.h"
#include "BaseScripts/Runtime/AudioService/AudioFileEnums.h"
#include "BaseScripts/Runtime/AudioService/VolumeChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"

namespace Tovane::BaseServices::Audio {

// Shared ownership lets a channel keep the asset it plays alive for as long as it needs it.
class BaseAudioFileObject : public std::enable_shared_from_this<BaseAudioFileObject> {
public:
    virtual ~BaseAudioFileObject() = default;

    // The asset's name as authored; libraries find assets by it.
    std::string name;

    std::string safeName;
    std::string presetDescription;
    // A null entry is a slot left empty in the library; it plays silence.
    std::vector<std::shared_ptr<Engine::AudioClip>> files;
    float loopStart = 0;
    float loopEnd = 0;
    int bpm = 120;
    float relativeVolume = 1;
    bool spatialize = false;
    float maxDistance = 0;
    Audio::Priority priority = Audio::Priority::Default;
    float startingPitch = 1;
    float pitchShift = 0.05f;
    LoopMode loopMode = LoopMode::NoLooping;
    float delay = 0;
    bool ignoreTimeScale = false;
    unsigned int maxPlayingInstances = 10;
    VolumeChannel channelOverride = VolumeChannel::None;
    std::shared_ptr<Engine::AudioMixerGroup> mixerGroupOverride;
    bool fadeInOut = false;
    float fadeInDuration = 0;
    float fadeOutDuration = 0;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    AudioChorusObj chorusFilter;
    AudioDistortionObj distortionFilter;
    AudioEchoObj echoFilter;
    AudioLowPassObj lowPassFilter;
    AudioHighPassObj highPassFilter;
    AudioReverbObj reverbFilter;
    bool neverRepeat = false;
    int lastClipIndex = -1;

    // The name made safe for an identifier.
    std::string SafeName() const;
    const std::vector<std::shared_ptr<Engine::AudioClip>>& Files() const { return files; }
    // Forgets the clip picked last.
    void Initialize() { lastClipIndex = -1; }
    // The name and, in parentheses, the asset's type, as warnings show an asset.
    std::string ToString() const;

protected:
    BaseAudioFileObject() = default;
    virtual const char* TypeFullName() const = 0;
};

} // namespace Tovane::BaseServices::Audio
