/*
 * Keeps a pool of sound channels and one of music channels and carries out plays, stops and fades
 * on them. A play finds a free channel or grows the pool, lets the instance limit swap in an older
 * channel, starts the asset, sets its place and raises the service's event. Stops and queries walk
 * the pool in order. Start has to run before plays, since it makes the parent object, the first
 * channels and the main music channel. Pool entries are handles, so a destroyed channel reads as
 * null and is skipped.
 */
#include "BaseScripts/Runtime/AudioService/AudioServiceInternal.h"

#include <algorithm>

#include "BaseScripts/Runtime/AudioService/AudioService.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"

namespace Tovane::BaseServices::Audio {

namespace {

constexpr const char* NullSound = "AudioService was passed a null sound file!";
constexpr const char* NullMusic = "AudioService was passed a null music file!";

bool SamePosition(Engine::Vector3 a, Engine::Vector3 b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }

template <class Asset>
bool HoldsClip(const Asset& asset, const std::shared_ptr<Engine::AudioClip>& clip) {
    return std::find(asset.files.begin(), asset.files.end(), clip) != asset.files.end();
}

// A channel counts for a stop only while it sounds or is still taken: a channel that finished
// long ago keeps its last clip, and stopping it would leave the real one playing.
template <class Helper>
bool Sounding(Helper& h, Engine::AudioSource& s) {
    return h.enabled() || s.isPlaying();
}

// A null target or an asset that is not spatialized matches whatever the channel's target is;
// otherwise it must be the same Transform object.
template <class Helper, class Asset>
bool TargetMatches(Helper& h, const Asset& asset, Engine::Transform* target) {
    return target == nullptr || !asset.spatialize || h.SpatializationTarget() == target;
}

// Unlike a null target, no position means "anywhere": (0, 0, 0) is compared like the rest.
template <class Helper, class Asset>
bool PositionMatches(Helper& h, const Asset& asset, Engine::Vector3 position) {
    return !asset.spatialize || SamePosition(h.SpatializationPosition(), position);
}

// Finds the first channel in pool order that holds this asset and is playing now. It compares the
// asset itself, while StopFirst compares clips. The null check must come before the loop, because
// the callers' matchers dereference the asset.
template <class Helper, class Asset, class Match>
Helper* FindPlaying(const std::vector<Engine::Handle<Helper>>& pool, Asset* asset, Match match) {
    if (asset == nullptr) return nullptr;
    for (const auto& handle : pool) {
        Helper* h = handle.Get();
        if (h == nullptr || h->AudioFile() != asset) continue;
        Engine::AudioSource* s = h->AudioSource();
        if (s != nullptr && s->isPlaying() && match(*h)) return h;
    }
    return nullptr;
}

// Stops at most one channel and returns it. A channel qualifies when its current clip is one of
// the asset's files, even if another asset sharing that clip started it; `match` then narrows the
// choice by target or position.
template <class Helper, class Asset, class Match>
Helper* StopFirst(const std::vector<Engine::Handle<Helper>>& pool, Asset* asset, bool stopInstantly, Match match) {
    if (asset == nullptr) return nullptr;
    // Walks a copy so that the loop stays valid if Stop leads to a change of the pool; growth
    // could otherwise move the elements under the iterator.
    auto copy = pool;
    for (const auto& handle : copy) {
        Helper* h = handle.Get();
        if (h == nullptr) continue;
        Engine::AudioSource* s = h->AudioSource();
        if (s == nullptr) break;
        if (!HoldsClip(*asset, s->clip()) || !Sounding(*h, *s) || !match(*h)) continue;
        h->Stop(stopInstantly);
        return h;
    }
    return nullptr;
}

// Here only isPlaying counts, so an enabled channel with a silent source gets no Stop, though
// StopFirst would accept it.
template <class Helper>
void StopAll(const std::vector<Engine::Handle<Helper>>& pool, bool stopInstantly) {
    auto copy = pool;
    for (const auto& handle : copy) {
        Helper* h = handle.Get();
        if (h == nullptr) continue;
        Engine::AudioSource* s = h->AudioSource();
        if (s != nullptr && s->isPlaying()) h->Stop(stopInstantly);
    }
}

// Decides which channel a limited asset gets. The list runs from oldest to newest play: a reused
// channel leaves the front and rejoins at the back, and the free channel passed in stays unused.
// With a limit of 2, the first three plays see sizes 0, 1 and 2 and keep their own channels; the
// fourth sees 3 and takes over the oldest.
template <class Helper, class Asset>
Helper* Limit(std::map<Asset*, std::vector<Engine::Handle<Helper>>>& map, Asset* asset, Helper* channel) {
    // Zero means no limit, and such a play is not recorded.
    if (asset->maxPlayingInstances == 0) return channel;
    auto& list = map[asset];
    // Destroyed channels go first, so that they do not count toward the limit and the front handle
    // below gives a live channel.
    std::erase_if(list, [](const Engine::Handle<Helper>& h) { return !h; });
    // Strictly more than the limit, checked before the new channel joins: a limit of n lets n + 1
    // channels play the asset, and the next play restarts the oldest.
    if (list.size() > asset->maxPlayingInstances) {
        channel = list.front().Get();
        list.erase(list.begin());
    }
    list.emplace_back(channel);
    return channel;
}

// Removes one entry for the channel; an unknown asset or channel is simply ignored. An emptied
// list stays in the map for the asset's next play.
template <class Helper, class Asset>
void Unlimit(std::map<Asset*, std::vector<Engine::Handle<Helper>>>& map, Asset* asset, Helper* channel) {
    auto it = map.find(asset);
    if (it == map.end()) return;
    auto& list = it->second;
    auto found = std::find_if(list.begin(), list.end(), [channel](const Engine::Handle<Helper>& h) { return h.Get() == channel; });
    if (found != list.end()) list.erase(found);
}

} // namespace

namespace {
// The running Application's audio events; their handlers go with it.
struct AudioEvents {
    Engine::Event<> spatializeUpdate, spatializeLateFrame, spatializePhysicsStep;
    Engine::Event<float> timeScaleChanged;
};
AudioEvents& Events() { return Engine::EngineContext::Current().Get<AudioEvents>(); }
} // namespace

// These events belong to the engine context, not to this object, so handlers stay registered when
// one manager is destroyed and another takes over in the same application.
Engine::Event<>& AudioServiceInternal::OnSpatializeUpdate() { return Events().spatializeUpdate; }
Engine::Event<>& AudioServiceInternal::OnSpatializeLateFrame() { return Events().spatializeLateFrame; }
Engine::Event<>& AudioServiceInternal::OnSpatializePhysicsStep() { return Events().spatializePhysicsStep; }
Engine::Event<float>& AudioServiceInternal::OnTimeScaleChanged() { return Events().timeScaleChanged; }

// Falls back to default-built settings when there is no service or it has none, so callers need no
// check. Reading through the service each time lets a changed setting act on the next call.
const AudioServiceSettings& AudioServiceInternal::Settings() const {
    static const AudioServiceSettings defaults;
    return service != nullptr && service->Settings() != nullptr ? *service->Settings() : defaults;
}

// Needs `service` to be set already, or the channel counts and preference keys come from the
// default settings. The parent object is made before the channels because they are attached to it.
void AudioServiceInternal::Start() {
    LoadVolumeSettings();
    sourceHolder = &Engine::GameObject::Create("Sources", &transform()).transform();
    const AudioServiceSettings& s = Settings();
    for (int i = 0; i < s.startingSoundChannels; ++i) soundHelpers.emplace_back(CreateSoundChannel());
    for (int i = 0; i < s.startingMusicChannels; ++i) musicHelpers.emplace_back(CreateMusicChannel());
    // The main channel is an ordinary pool entry, the first one. With no starting music channels
    // it is not set here, and channels added later by a play are not promoted to it.
    if (!musicHelpers.empty()) mainMusicChannel = musicHelpers.front();
}

// With saving turned off, the volume and mute fields keep the values they already had.
void AudioServiceInternal::LoadVolumeSettings() {
    const AudioServiceSettings& s = Settings();
    if (!s.saveVolumeToPreferences) return;
    // A missing key reads as full volume. Values out of range are clamped: 1.7 becomes 1 and -0.2
    // becomes 0. Only the field is corrected; the stored number stays until the next save.
    auto volume = [](const std::string& key) {
        float v = Engine::Preferences::GetFloat(key, 1.0f);
        if (v >= 0.0f && v <= 1.0f) return v;
        float clamped = std::clamp(v, 0.0f, 1.0f);
        Engine::Log::Warning("AudioService: stored volume " + key + " = " + std::to_string(v) + " is outside 0..1; using " +
                             std::to_string(clamped));
        return clamped;
    };
    auto muted = [](const std::string& key) { return Engine::Preferences::GetInt(key, 0) != 0; };
    MasterVolume = volume(s.masterVolumeKey);
    MusicVolume = volume(s.musicVolumeKey);
    SoundVolume = volume(s.soundVolumeKey);
    VoiceVolume = volume(s.voiceVolumeKey);
    MasterMuted = muted(s.masterMutedKey);
    MusicMuted = muted(s.musicMutedKey);
    SoundMuted = muted(s.soundMutedKey);
    VoiceMuted = muted(s.voiceMutedKey);
}

// Has to use the same keys as LoadVolumeSettings, or the values would not come back. It does not
// look at saveVolumeToPreferences, so that choice is the caller's.
void AudioServiceInternal::SaveVolumeSettings() {
    const AudioServiceSettings& s = Settings();
    Engine::Preferences::SetFloat(s.masterVolumeKey, MasterVolume);
    Engine::Preferences::SetFloat(s.musicVolumeKey, MusicVolume);
    Engine::Preferences::SetFloat(s.soundVolumeKey, SoundVolume);
    Engine::Preferences::SetFloat(s.voiceVolumeKey, VoiceVolume);
    Engine::Preferences::SetInt(s.masterMutedKey, MasterMuted ? 1 : 0);
    Engine::Preferences::SetInt(s.musicMutedKey, MusicMuted ? 1 : 0);
    Engine::Preferences::SetInt(s.soundMutedKey, SoundMuted ? 1 : 0);
    Engine::Preferences::SetInt(s.voiceMutedKey, VoiceMuted ? 1 : 0);
    Engine::Preferences::Save();
}

namespace {

// Builds a channel from the named template, or a plain one when the name is empty or finds no
// prefab, so the result is not null. In both cases the audio source is in place before Init runs.
template <class Helper>
Helper* MakeChannel(const std::string& templateName, Engine::Transform* parent, AudioServiceInternal& owner,
                    const std::shared_ptr<Engine::AudioMixerGroup>& group) {
    Helper* helper = nullptr;
    if (!templateName.empty()) {
        if (auto prefab = Engine::Prefabs::Find(templateName)) {
            Engine::GameObject& go = prefab->Instantiate(parent);
            // A template without its own audio source could never play; it gets a plain one.
            if (go.GetComponent<Engine::AudioSource>() == nullptr) {
                Engine::Log::Warning("AudioService: channel template \"" + templateName + "\" has no AudioSource; adding one");
                go.AddComponent<Engine::AudioSource>();
            }
            // A template may bring its own Helper; adding one without looking would put two on the
            // object.
            helper = go.GetComponent<Helper>();
            if (helper == nullptr) helper = &go.AddComponent<Helper>();
        }
    }
    if (helper == nullptr) {
        Engine::GameObject& go = Engine::GameObject::Create("AudioChannel", parent);
        go.AddComponent<Engine::AudioSource>();
        helper = &go.AddComponent<Helper>();
    }
    helper->Init(owner, group);
    return helper;
}

} // namespace

// Does not add the channel to the pool; a caller that leaves this out gets a channel that searches
// and stops cannot find.
SoundChannelHelper* AudioServiceInternal::CreateSoundChannel() {
    return MakeChannel<SoundChannelHelper>(Settings().soundChannelTemplateOverride, sourceHolder.Get(), *this, Settings().soundGroup);
}

MusicChannelHelper* AudioServiceInternal::CreateMusicChannel() {
    return MakeChannel<MusicChannelHelper>(Settings().musicChannelTemplateOverride, sourceHolder.Get(), *this, Settings().musicGroup);
}

// Returns an index into soundHelpers, the lowest free one. If all are busy and the pool may grow,
// a new channel is appended: with channels 0 to 3 busy the result is 4. Destroyed entries keep
// their slot, so other indices do not shift. A result of -1 means no channel, with the error
// already logged.
int AudioServiceInternal::GetFreeSoundChannel() {
    for (std::size_t i = 0; i < soundHelpers.size(); ++i)
        if (SoundChannelHelper* h = soundHelpers[i].Get(); h != nullptr && h->IsFree()) return static_cast<int>(i);
    if (Settings().dynamicSourceAllocation) {
        soundHelpers.emplace_back(CreateSoundChannel());
        return static_cast<int>(soundHelpers.size()) - 1;
    }
    Engine::Log::Error(
        "AudioService Error: Ran out of Sound Sources! Please enable Dynamic Source Allocation in the AudioService's settings or "
        "increase the number of Sound Channels created on startup. You might be playing too many sounds at once.");
    return -1;
}

// Same search as for sounds. The main music channel sits in this pool too, so a play not meant for
// it can still be given it when it reports free.
int AudioServiceInternal::GetFreeMusicChannel() {
    for (std::size_t i = 0; i < musicHelpers.size(); ++i)
        if (MusicChannelHelper* h = musicHelpers[i].Get(); h != nullptr && h->IsFree()) return static_cast<int>(i);
    if (Settings().dynamicSourceAllocation) {
        musicHelpers.emplace_back(CreateMusicChannel());
        return static_cast<int>(musicHelpers.size()) - 1;
    }
    Engine::Log::Error(
        "Ran out of Music Sources! Please enable Dynamic Source Allocation in the AudioService's settings or increase the number "
        "of Music Channels created on startup. You might be playing too many sounds at once.");
    return -1;
}

// Does not reserve the channel: until it is put to use, a second call can return the same one. The
// instance limit is not applied either.
SoundChannelHelper* AudioServiceInternal::GetFreeSoundHelper() {
    int i = GetFreeSoundChannel();
    return i < 0 ? nullptr : soundHelpers[static_cast<std::size_t>(i)].Get();
}

MusicChannelHelper* AudioServiceInternal::GetFreeMusicHelper() {
    int i = GetFreeMusicChannel();
    return i < 0 ? nullptr : musicHelpers[static_cast<std::size_t>(i)].Get();
}

SoundChannelHelper* AudioServiceInternal::HandleLimitedInstances(SoundFileObject* sound, SoundChannelHelper* channel) {
    return Limit(limitedSounds, sound, channel);
}

MusicChannelHelper* AudioServiceInternal::HandleLimitedInstances(MusicFileObject* music, MusicChannelHelper* channel) {
    return Limit(limitedMusic, music, channel);
}

// Needed when a limited sound leaves its channel. An entry left behind keeps counting, and later
// plays would take over the oldest channel too early.
void AudioServiceInternal::RemovePlayingSound(SoundFileObject* sound, SoundChannelHelper* channel) { Unlimit(limitedSounds, sound, channel); }

void AudioServiceInternal::RemovePlayingMusic(MusicFileObject* music, MusicChannelHelper* channel) { Unlimit(limitedMusic, music, channel); }

// Lists the live channels, oldest play first; an asset without a limit gives an empty list. It
// uses find because operator[] would insert an entry and is not available on a const map.
std::vector<SoundChannelHelper*> AudioServiceInternal::LimitedSoundChannels(SoundFileObject* sound) const {
    std::vector<SoundChannelHelper*> out;
    if (auto it = limitedSounds.find(sound); it != limitedSounds.end())
        for (const auto& h : it->second)
            if (h) out.push_back(h.Get());
    return out;
}

// The shared play path. `isSound` must agree with `pool`, because it selects the pool that is
// searched while the index is used in `pool`. A channel passed in skips both the search and the
// limit and gets the new asset even if busy.
template <class Helper, class Asset, class Where>
Helper* AudioServiceInternal::PlayOn(std::vector<Engine::Handle<Helper>>& pool, Asset* asset, const Where& where, Helper* channel,
                                     bool isSound) {
    if (asset == nullptr) {
        Engine::Log::Warning(isSound ? NullSound : NullMusic);
        return nullptr;
    }
    Helper* chosen = channel;
    if (chosen == nullptr) {
        // The search may append to this same pool and move its elements, so it yields an index,
        // which is looked up only afterwards.
        int index = isSound ? GetFreeSoundChannel() : GetFreeMusicChannel();
        if (index < 0) return nullptr;
        chosen = HandleLimitedInstances(asset, pool[static_cast<std::size_t>(index)].Get());
    }
    chosen->Play(asset);
    chosen->SetSpatializationTarget(where);
    // Raised last, when the channel already has its asset and place, so handlers see the finished
    // state. The compile-time branch picks the event whose argument type fits the asset.
    if (service != nullptr) {
        if constexpr (std::is_same_v<Asset, SoundFileObject>) service->OnSoundPlayed().Raise(asset);
        else service->OnMusicPlayed().Raise(asset);
    }
    return chosen;
}

SoundChannelHelper* AudioServiceInternal::PlaySoundInternal(SoundFileObject* sound, Engine::Transform* target, SoundChannelHelper* channel) {
    return PlayOn(soundHelpers, sound, target, channel, true);
}

SoundChannelHelper* AudioServiceInternal::PlaySoundInternal(SoundFileObject* sound, Engine::Vector3 position, SoundChannelHelper* channel) {
    return PlayOn(soundHelpers, sound, position, channel, true);
}

// The matcher can dereference `sound` because StopFirst returns before calling it when `sound` is
// null; such a call does nothing and logs nothing.
void AudioServiceInternal::StopSoundInternal(SoundFileObject* sound, Engine::Transform* target, bool stopInstantly) {
    StopFirst(soundHelpers, sound, stopInstantly, [&](SoundChannelHelper& h) { return TargetMatches(h, *sound, target); });
}

void AudioServiceInternal::StopSoundInternal(SoundFileObject* sound, Engine::Vector3 position, bool stopInstantly) {
    StopFirst(soundHelpers, sound, stopInstantly, [&](SoundChannelHelper& h) { return PositionMatches(h, *sound, position); });
}

void AudioServiceInternal::StopAllSoundsInternal(bool stopInstantly) { StopAll(soundHelpers, stopInstantly); }

// Reports what was true before the stop. Check and stop search separately, the first by asset and
// the second by clip, and one channel is stopped even if several play the sound.
bool AudioServiceInternal::StopSoundIfPlayingInternal(SoundFileObject* sound, Engine::Transform* target, bool stopInstantly) {
    bool playing = IsSoundPlayingInternal(sound, target);
    if (playing) StopSoundInternal(sound, target, stopInstantly);
    return playing;
}

bool AudioServiceInternal::StopSoundIfPlayingInternal(SoundFileObject* sound, Engine::Vector3 position, bool stopInstantly) {
    bool playing = IsSoundPlayingInternal(sound, position);
    if (playing) StopSoundInternal(sound, position, stopInstantly);
    return playing;
}

bool AudioServiceInternal::IsSoundPlayingInternal(SoundFileObject* sound, Engine::Transform* target) const {
    return FindPlaying(soundHelpers, sound, [&](SoundChannelHelper& h) { return TargetMatches(h, *sound, target); }) != nullptr;
}

bool AudioServiceInternal::IsSoundPlayingInternal(SoundFileObject* sound, Engine::Vector3 position) const {
    return FindPlaying(soundHelpers, sound, [&](SoundChannelHelper& h) { return PositionMatches(h, *sound, position); }) != nullptr;
}

// Of several copies it yields the earliest in the pool, which need not be the one started first.
// On failure `channel` is set to null.
bool AudioServiceInternal::TryGetPlayingSound(SoundFileObject* sound, SoundChannelHelper*& channel) const {
    channel = FindPlaying(soundHelpers, sound, [](SoundChannelHelper&) { return true; });
    return channel != nullptr;
}

MusicChannelHelper* AudioServiceInternal::PlayMusicInternal(MusicFileObject* music, bool isMain) {
    // Without this check a null asset would bring a warning from PlayOn and still return the main
    // channel.
    if (music == nullptr) {
        Engine::Log::Warning(NullMusic);
        return nullptr;
    }
    // The cast selects the Transform form of `Where`, as a bare nullptr would deduce another type.
    // A main play names its channel, so it takes that over whatever it was playing and stays
    // outside the instance limit.
    PlayOn(musicHelpers, music, static_cast<Engine::Transform*>(nullptr), isMain ? mainMusic() : nullptr, false);
    return mainMusic();
}

MusicChannelHelper* AudioServiceInternal::PlayMusicInternal(MusicFileObject* music, Engine::Transform* target, MusicChannelHelper* channel) {
    return PlayOn(musicHelpers, music, target, channel, false);
}

MusicChannelHelper* AudioServiceInternal::PlayMusicInternal(MusicFileObject* music, Engine::Vector3 position, MusicChannelHelper* channel) {
    return PlayOn(musicHelpers, music, position, channel, false);
}

// Follows PlayOn's steps but sets no target or position, and it begins the fade before the event
// is raised. The result is the main channel, whichever channel got the music.
MusicChannelHelper* AudioServiceInternal::FadeMusicInInternal(MusicFileObject* music, float fadeInTime, bool isMain) {
    if (music == nullptr) {
        Engine::Log::Warning(NullMusic);
        return nullptr;
    }
    // Without a main channel (no music channels at start) a main fade-in takes a free channel,
    // as a main play does.
    MusicChannelHelper* channel = isMain ? mainMusic() : nullptr;
    if (channel == nullptr) {
        int index = GetFreeMusicChannel();
        if (index < 0) return nullptr;
        channel = HandleLimitedInstances(music, musicHelpers[static_cast<std::size_t>(index)].Get());
    }
    channel->Play(music);
    channel->BeginFadeIn(fadeInTime);
    if (service != nullptr) service->OnMusicPlayed().Raise(music);
    return mainMusic();
}

// Only a missing main channel is refused; whether it is playing is not checked here.
MusicChannelHelper* AudioServiceInternal::FadeMainMusicOutInternal(float fadeOutTime) {
    MusicChannelHelper* main = mainMusic();
    if (main == nullptr) {
        Engine::Log::Warning("Tried to fade out Main Music when no music was marked as Main!");
        return nullptr;
    }
    main->BeginFadeOut(fadeOutTime);
    return main;
}

MusicChannelHelper* AudioServiceInternal::FadeMusicOutInternal(MusicChannelHelper* channel, float fadeOutTime) {
    if (channel == nullptr) {
        Engine::Log::Warning("AudioService was passed a null music helper!");
        return nullptr;
    }
    channel->BeginFadeOut(fadeOutTime);
    return channel;
}

// Fades only the first channel in the pool that plays this track; further copies play on.
MusicChannelHelper* AudioServiceInternal::FadeMusicOutInternal(MusicFileObject* music, float fadeOutTime) {
    if (music == nullptr) {
        Engine::Log::Warning(NullMusic);
        return nullptr;
    }
    MusicChannelHelper* channel = nullptr;
    if (TryGetPlayingMusic(music, channel)) {
        channel->BeginFadeOut(fadeOutTime);
        return channel;
    }
    Engine::Log::Warning("Cannot fade out track " + music->ToString() + " because track is not currently playing!");
    return nullptr;
}

bool AudioServiceInternal::IsMusicPlayingInternal(MusicFileObject* music, Engine::Transform* target) const {
    return FindPlaying(musicHelpers, music, [&](MusicChannelHelper& h) { return TargetMatches(h, *music, target); }) != nullptr;
}

bool AudioServiceInternal::IsMusicPlayingInternal(MusicFileObject* music, Engine::Vector3 position) const {
    return FindPlaying(musicHelpers, music, [&](MusicChannelHelper& h) { return PositionMatches(h, *music, position); }) != nullptr;
}

bool AudioServiceInternal::TryGetPlayingMusic(MusicFileObject* music, MusicChannelHelper*& channel) const {
    channel = FindPlaying(musicHelpers, music, [](MusicChannelHelper&) { return true; });
    return channel != nullptr;
}

// Returns the stopped channel, or null when none was stopped. The main channel is in this pool, so
// it can be the one.
MusicChannelHelper* AudioServiceInternal::StopMusicInternal(MusicFileObject* music, Engine::Transform* target, bool stopInstantly) {
    return StopFirst(musicHelpers, music, stopInstantly, [&](MusicChannelHelper& h) { return TargetMatches(h, *music, target); });
}

MusicChannelHelper* AudioServiceInternal::StopMusicInternal(MusicFileObject* music, Engine::Vector3 position, bool stopInstantly) {
    return StopFirst(musicHelpers, music, stopInstantly, [&](MusicChannelHelper& h) { return PositionMatches(h, *music, position); });
}

bool AudioServiceInternal::StopMusicIfPlayingInternal(MusicFileObject* music, Engine::Transform* target, bool stopInstantly) {
    bool playing = IsMusicPlayingInternal(music, target);
    if (playing) StopMusicInternal(music, target, stopInstantly);
    return playing;
}

bool AudioServiceInternal::StopMusicIfPlayingInternal(MusicFileObject* music, Engine::Vector3 position, bool stopInstantly) {
    bool playing = IsMusicPlayingInternal(music, position);
    if (playing) StopMusicInternal(music, position, stopInstantly);
    return playing;
}

void AudioServiceInternal::StopAllMusicInternal(bool stopInstantly) { StopAll(musicHelpers, stopInstantly); }

// Each of the three frame methods raises its event only under its own mode, so no two of them are
// active under the same setting. The time scale check stands outside that choice and runs in each
// mode.
void AudioServiceInternal::Update() {
    using Mode = AudioServiceSettings::SpatializeUpdateMode;
    if (Settings().spatializationMode == Mode::Default) OnSpatializeUpdate().Raise();
    float scale = Engine::Time::timeScale();
    // Handlers receive the old scale and can read the new one from Time. Going from 1 to 0.5
    // raises the event once with 1; the field then holds 0.5 and the next frame is quiet. Updating
    // the field first would lose the old value.
    if (scale != prevTimeScale) OnTimeScaleChanged().Raise(prevTimeScale);
    prevTimeScale = scale;
}

void AudioServiceInternal::LateUpdate() {
    if (Settings().spatializationMode == AudioServiceSettings::SpatializeUpdateMode::LateFrame) OnSpatializeLateFrame().Raise();
}

// The mode is tested at each step, so a change takes effect while the game runs, and a handler
// registered on just one of the three events is no longer called once the mode moves away from it.
void AudioServiceInternal::FixedUpdate() {
    if (Settings().spatializationMode == AudioServiceSettings::SpatializeUpdateMode::PhysicsStep) OnSpatializePhysicsStep().Raise();
}

} // namespace Tovane::BaseServices::Audio
