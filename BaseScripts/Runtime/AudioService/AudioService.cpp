#include "BaseScripts/Runtime/AudioService/AudioService.h"

#include <cmath>

#include "BaseScripts/Runtime/AudioService/Utils.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Scheduler.h"

namespace Tovane::BaseServices::Audio {

namespace {

constexpr const char* RegenerateHint = "Make sure you're using the correct library or consider re-generating your Library!";

float Clamp01(float v) {
    if (std::isnan(v)) return 0.0f;
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

AudioService* running = nullptr;

} // namespace

AudioService::AudioService(AudioServiceSettings* s, bool debugLogOn)
    : settings(s != nullptr ? s : &fallbackSettings), debugLog(debugLogOn) {
    if (s == nullptr) Engine::Log::Error("AudioService was built without its settings; using the default settings");
    Init();
    running = this;
}

AudioService::~AudioService() {
    Dispose();
    if (running == this) running = nullptr;
    if (AudioServiceInternal* m = Manager()) m->DetachService();
}

AudioService* AudioService::Instance() { return running; }

void AudioService::Init() {
    library = settings->defaultLibrary;
    if (library) {
        for (auto& sound : library->Sounds)
            if (sound) sound->Initialize();
    } else {
        Engine::Log::Warning("No Audio Library specified in AudioService!");
    }
    Engine::GameObject& go = Engine::GameObject::Create("AudioService");
    internalInstance = &go.AddComponent<AudioServiceInternal>(this);
    if (settings->keepAcrossScenes) {
        go.transform().SetParent(nullptr, true);
        Engine::DontDestroyOnLoad(go);
    }
    InitializeEvents();
    sceneLoadedSubscription =
        Engine::SceneManager::sceneLoaded().Subscribe([this](Engine::Scene& scene, Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
    // A listener already there is taken at once; its absence is judged once the scene is complete.
    if (FindListenerNow() != nullptr) {
        FindNewListener();
    } else {
        firstListenerSearchPending = true;
        FindListenerAtEndOfFrame().Forget();
    }
    initialized = true;
}

void AudioService::InitializeEvents() {
    onAudioServiceInitialized.Clear();
    onSoundPlayed.Clear();
    onVoicePlayed.Clear();
    onMusicPlayed.Clear();
    onMasterVolumeChanged.Clear();
    onMusicVolumeChanged.Clear();
    onSoundVolumeChanged.Clear();
    onVoiceVolumeChanged.Clear();
}

void AudioService::Dispose() { sceneLoadedSubscription = Engine::Subscription(); }

Engine::AudioListener* AudioService::FindListenerNow() const {
    Engine::AudioListener* found = nullptr;
    if (Engine::Camera* camera = Engine::Camera::main()) found = camera->gameObject().GetComponent<Engine::AudioListener>();
    if (found == nullptr) found = Engine::FindObjectOfType<Engine::AudioListener>();
    return found;
}

void AudioService::FindNewListener() {
    if (listener) return;
    Engine::AudioListener* found = FindListenerNow();
    listener = found;
    if (!debugLog) return;
    if (found != nullptr) Engine::Log::Debug("AudioService located an AudioListener successfully!");
    else Engine::Log::Warning("Scene is missing an AudioListener!");
}

Engine::Task<void> AudioService::FindListenerAtEndOfFrame() {
    const auto watch = life.Watch();
    if (Engine::Scheduler::Current() != nullptr) {
        auto end = Engine::WaitForEndOfFrame();
        co_await end;
        if (!watch.IsAlive()) co_return;
    }
    if (!firstListenerSearchPending) co_return;
    firstListenerSearchPending = false;
    FindNewListener();
}

void AudioService::OnSceneLoaded(Engine::Scene&, Engine::LoadSceneMode) {
    firstListenerSearchPending = false;
    FindNewListener();
    if (settings->stopSoundsOnSceneLoad)
        if (AudioServiceInternal* m = Manager()) m->StopAllSoundsInternal(true);
}

AudioLibrary* AudioService::FindLibrary(const std::string& libraryName) {
    for (const auto& l : settings->libraries)
        if (l && l->name == libraryName) return l.get();
    Engine::Log::Error("Provided library name " + Quoted(libraryName) + " does not exist\"!\n");
    return nullptr;
}

SoundFileObject* AudioService::GetSoundSafe(const std::string& name, const std::string& libraryName) {
    bool useDefault = Utils::IsNullEmptyOrWhiteSpace(libraryName);
    AudioLibrary* lib = useDefault ? library.get() : FindLibrary(libraryName);
    if (!useDefault && lib == nullptr) return nullptr;
    if (lib != nullptr)
        if (SoundFileObject* s = lib->FindSound(name)) return s;
    Engine::Log::Error("Provided sound name " + Quoted(name) + " does not exist in library " + Quoted(lib != nullptr ? lib->name : "") +
                       "!\n" + RegenerateHint);
    return nullptr;
}

MusicFileObject* AudioService::GetMusicSafe(const std::string& name, const std::string& libraryName) {
    bool useDefault = Utils::IsNullEmptyOrWhiteSpace(libraryName);
    AudioLibrary* lib = useDefault ? library.get() : FindLibrary(libraryName);
    if (!useDefault && lib == nullptr) return nullptr;
    if (lib != nullptr)
        if (MusicFileObject* m = lib->FindMusic(name)) return m;
    Engine::Log::Error("Provided music " + Quoted(name) + " does not exist in library " + Quoted(lib != nullptr ? lib->name : "") + "!\n" +
                       RegenerateHint);
    return nullptr;
}

SoundFileObject* AudioService::GetSoundSafe(const AudioEnumValue& sound) {
    if (library && sound.value >= 0 && sound.value < static_cast<int>(library->Sounds.size()))
        return library->Sounds[static_cast<std::size_t>(sound.value)].get();
    Engine::Log::Error("Provided sound " + Quoted(sound.name) + " does not exist in library " + Quoted(library ? library->name : "") +
                       "!\n" + RegenerateHint);
    return nullptr;
}

MusicFileObject* AudioService::GetMusicSafe(const AudioEnumValue& music) {
    if (library && music.value >= 0 && music.value < static_cast<int>(library->Music.size()))
        return library->Music[static_cast<std::size_t>(music.value)].get();
    Engine::Log::Error("Provided music " + Quoted(music.name) + " does not exist in library " + Quoted(library ? library->name : "") +
                       "!\n" + RegenerateHint);
    return nullptr;
}

// Sounds.

SoundChannelHelper* AudioService::PlaySound(const AudioEnumValue& sound, Transform* target, SoundChannelHelper* channel) {
    return PlaySound(GetSoundSafe(sound), target, channel);
}

SoundChannelHelper* AudioService::PlaySound(const AudioEnumValue& sound, Vector3 position, SoundChannelHelper* channel) {
    return PlaySound(GetSoundSafe(sound), position, channel);
}

SoundChannelHelper* AudioService::PlaySound(SoundFileObject* sound, Transform* target, SoundChannelHelper* channel) {
    AudioServiceInternal* m = Manager();
    return m != nullptr ? m->PlaySoundInternal(sound, target, channel) : nullptr;
}

SoundChannelHelper* AudioService::PlaySound(SoundFileObject* sound, Vector3 position, SoundChannelHelper* channel) {
    AudioServiceInternal* m = Manager();
    return m != nullptr ? m->PlaySoundInternal(sound, position, channel) : nullptr;
}

SoundChannelHelper* AudioService::PlaySound(const std::string& filename, const std::string& libraryName) {
    return PlaySound(GetSoundSafe(filename, libraryName), static_cast<Transform*>(nullptr), nullptr);
}

void AudioService::StopSound(const AudioEnumValue& sound, Transform* target, bool stopInstantly) {
    StopSound(GetSoundSafe(sound), target, stopInstantly);
}

void AudioService::StopSound(const AudioEnumValue& sound, Vector3 position, bool stopInstantly) {
    StopSound(GetSoundSafe(sound), position, stopInstantly);
}

void AudioService::StopSound(SoundFileObject* sound, Transform* target, bool stopInstantly) {
    if (AudioServiceInternal* m = Manager()) m->StopSoundInternal(sound, target, stopInstantly);
}

void AudioService::StopSound(SoundFileObject* sound, Vector3 position, bool stopInstantly) {
    if (AudioServiceInternal* m = Manager()) m->StopSoundInternal(sound, position, stopInstantly);
}

void AudioService::StopAllSounds(bool stopInstantly) {
    if (AudioServiceInternal* m = Manager()) m->StopAllSoundsInternal(stopInstantly);
}

bool AudioService::StopSoundIfPlaying(const AudioEnumValue& sound, Transform* target, bool stopInstantly) {
    return StopSoundIfPlaying(GetSoundSafe(sound), target, stopInstantly);
}

bool AudioService::StopSoundIfPlaying(const AudioEnumValue& sound, Vector3 position, bool stopInstantly) {
    return StopSoundIfPlaying(GetSoundSafe(sound), position, stopInstantly);
}

bool AudioService::StopSoundIfPlaying(SoundFileObject* sound, Transform* target, bool stopInstantly) {
    AudioServiceInternal* m = Manager();
    return m != nullptr && m->StopSoundIfPlayingInternal(sound, target, stopInstantly);
}

bool AudioService::StopSoundIfPlaying(SoundFileObject* sound, Vector3 position, bool stopInstantly) {
    AudioServiceInternal* m = Manager();
    return m != nullptr && m->StopSoundIfPlayingInternal(sound, position, stopInstantly);
}

bool AudioService::IsSoundPlaying(const AudioEnumValue& sound, Transform* target) { return IsSoundPlaying(GetSoundSafe(sound), target); }

bool AudioService::IsSoundPlaying(const AudioEnumValue& sound, Vector3 position) { return IsSoundPlaying(GetSoundSafe(sound), position); }

bool AudioService::IsSoundPlaying(SoundFileObject* sound, Transform* target) {
    AudioServiceInternal* m = Manager();
    return m != nullptr && m->IsSoundPlayingInternal(sound, target);
}

bool AudioService::IsSoundPlaying(SoundFileObject* sound, Vector3 position) {
    AudioServiceInternal* m = Manager();
    return m != nullptr && m->IsSoundPlayingInternal(sound, position);
}

bool AudioService::TryGetPlayingSound(const AudioEnumValue& sound, SoundChannelHelper*& channel) {
    return TryGetPlayingSound(GetSoundSafe(sound), channel);
}

bool AudioService::TryGetPlayingSound(SoundFileObject* sound, SoundChannelHelper*& channel) {
    channel = nullptr;
    AudioServiceInternal* m = Manager();
    return m != nullptr && m->TryGetPlayingSound(sound, channel);
}

// Music.

MusicChannelHelper* AudioService::PlayMusic(const AudioEnumValue& music, bool isMainMusic) { return PlayMusic(GetMusicSafe(music), isMainMusic); }

MusicChannelHelper* AudioService::PlayMusic(MusicFileObject* music, bool isMainMusic) {
    AudioServiceInternal* m = Manager();
    return m != nullptr ? m->PlayMusicInternal(music, isMainMusic) : nullptr;
}

MusicChannelHelper* AudioService::PlayMusic(const AudioEnumValue& music, Transform* target, MusicChannelHelper* channel) {
    return PlayMusic(GetMusicSafe(music), target, channel);
}

MusicChannelHelper* AudioService::PlayMusic(const AudioEnumValue& music, Vector3 position, MusicChannelHelper* channel) {
    return PlayMusic(GetMusicSafe(music), position, channel);
}

MusicChannelHelper* AudioService::PlayMusic(MusicFileObject* music, Transform* target, MusicChannelHelper* channel) {
    AudioServiceInternal* m = Manager();
    return m != nullptr ? m->PlayMusicInternal(music, target, channel) : nullptr;
}

MusicChannelHelper* AudioService::PlayMusic(MusicFileObject* music, Vector3 position, MusicChannelHelper* channel) {
    AudioServiceInternal* m = Manager();
    return m != nullptr ? m->PlayMusicInternal(music, position, channel) : nullptr;
}

MusicChannelHelper* AudioService::PlayMusic(const std::string& fileName, const std::string& libraryName) {
    return PlayMusic(GetMusicSafe(fileName, libraryName), static_cast<Transform*>(nullptr), nullptr);
}

MusicChannelHelper* AudioService::FadeMusicIn(const AudioEnumValue& music, float fadeInTime, bool isMainmusic) {
    return FadeMusicIn(GetMusicSafe(music), fadeInTime, isMainmusic);
}

MusicChannelHelper* AudioService::FadeMusicIn(MusicFileObject* music, float fadeInTime, bool isMainmusic) {
    AudioServiceInternal* m = Manager();
    return m != nullptr ? m->FadeMusicInInternal(music, fadeInTime, isMainmusic) : nullptr;
}

MusicChannelHelper* AudioService::FadeMainMusicOut(float fadeOutTime) {
    AudioServiceInternal* m = Manager();
    return m != nullptr ? m->FadeMainMusicOutInternal(fadeOutTime) : nullptr;
}

MusicChannelHelper* AudioService::FadeMusicOut(const AudioEnumValue& music, float fadeOutTime) {
    MusicFileObject* asset = GetMusicSafe(music);
    AudioServiceInternal* m = Manager();
    return m != nullptr ? m->FadeMusicOutInternal(asset, fadeOutTime) : nullptr;
}

MusicChannelHelper* AudioService::FadeMusicOut(MusicChannelHelper* channel, float fadeOutTime) {
    AudioServiceInternal* m = Manager();
    return m != nullptr ? m->FadeMusicOutInternal(channel, fadeOutTime) : nullptr;
}

bool AudioService::IsMusicPlaying(const AudioEnumValue& music) { return IsMusicPlaying(GetMusicSafe(music)); }

bool AudioService::IsMusicPlaying(MusicFileObject* music) {
    AudioServiceInternal* m = Manager();
    return m != nullptr && m->IsMusicPlayingInternal(music, static_cast<Transform*>(nullptr));
}

bool AudioService::TryGetPlayingMusic(const AudioEnumValue& music, MusicChannelHelper*& channel) {
    return TryGetPlayingMusic(GetMusicSafe(music), channel);
}

bool AudioService::TryGetPlayingMusic(MusicFileObject* music, MusicChannelHelper*& channel) {
    channel = nullptr;
    AudioServiceInternal* m = Manager();
    return m != nullptr && m->TryGetPlayingMusic(music, channel);
}

MusicChannelHelper* AudioService::StopMusic(const AudioEnumValue& music, Transform* target, bool stopInstantly) {
    return StopMusic(GetMusicSafe(music), target, stopInstantly);
}

MusicChannelHelper* AudioService::StopMusic(const AudioEnumValue& music, Vector3 position, bool stopInstantly) {
    return StopMusic(GetMusicSafe(music), position, stopInstantly);
}

MusicChannelHelper* AudioService::StopMusic(MusicFileObject* music, Transform* target, bool stopInstantly) {
    AudioServiceInternal* m = Manager();
    return m != nullptr ? m->StopMusicInternal(music, target, stopInstantly) : nullptr;
}

MusicChannelHelper* AudioService::StopMusic(MusicFileObject* music, Vector3 position, bool stopInstantly) {
    AudioServiceInternal* m = Manager();
    return m != nullptr ? m->StopMusicInternal(music, position, stopInstantly) : nullptr;
}

bool AudioService::StopMusicIfPlaying(const AudioEnumValue& music, Transform* target, bool stopInstantly) {
    return StopMusicIfPlaying(GetMusicSafe(music), target, stopInstantly);
}

bool AudioService::StopMusicIfPlaying(const AudioEnumValue& music, Vector3 position, bool stopInstantly) {
    return StopMusicIfPlaying(GetMusicSafe(music), position, stopInstantly);
}

bool AudioService::StopMusicIfPlaying(MusicFileObject* music, Transform* target, bool stopInstantly) {
    AudioServiceInternal* m = Manager();
    return m != nullptr && m->StopMusicIfPlayingInternal(music, target, stopInstantly);
}

bool AudioService::StopMusicIfPlaying(MusicFileObject* music, Vector3 position, bool stopInstantly) {
    AudioServiceInternal* m = Manager();
    return m != nullptr && m->StopMusicIfPlayingInternal(music, position, stopInstantly);
}

void AudioService::StopAllMusic(bool stopInstantly) {
    if (AudioServiceInternal* m = Manager()) m->StopAllMusicInternal(stopInstantly);
}

MusicChannelHelper* AudioService::MainMusicHelper() const {
    AudioServiceInternal* m = Manager();
    return m != nullptr ? m->mainMusic() : nullptr;
}

MusicFileObject* AudioService::MainMusic() const {
    MusicChannelHelper* main = MainMusicHelper();
    return main != nullptr ? main->AudioFile() : nullptr;
}

int AudioService::MainMusicEnumAsInt() const { return library ? library->IndexOfMusic(MainMusic()) : -1; }

// Volumes: the values live in the channel manager; the callbacks carry raw volumes and channels
// recompute their effective volume themselves.

void AudioService::RaiseAllVolumes() {
    AudioServiceInternal* m = Manager();
    onMasterVolumeChanged.Raise(m->MasterVolume);
    onMusicVolumeChanged.Raise(m->MusicVolume);
    onSoundVolumeChanged.Raise(m->SoundVolume);
    onVoiceVolumeChanged.Raise(m->VoiceVolume);
}

float AudioService::MasterVolume() const { return Manager() != nullptr ? Manager()->MasterVolume : 1.0f; }

void AudioService::SetMasterVolume(float value) {
    AudioServiceInternal* m = Manager();
    float v = Clamp01(value);
    if (m == nullptr || v == m->MasterVolume) return;
    m->MasterVolume = v;
    RaiseAllVolumes();
}

bool AudioService::MasterMuted() const { return Manager() != nullptr && Manager()->MasterMuted; }

void AudioService::SetMasterMuted(bool value) {
    AudioServiceInternal* m = Manager();
    if (m == nullptr || value == m->MasterMuted) return;
    m->MasterMuted = value;
    RaiseAllVolumes();
}

float AudioService::MusicVolume() const { return Manager() != nullptr ? Manager()->MusicVolume : 1.0f; }

void AudioService::SetMusicVolume(float value) {
    AudioServiceInternal* m = Manager();
    float v = Clamp01(value);
    if (m == nullptr || v == m->MusicVolume) return;
    m->MusicVolume = v;
    onMusicVolumeChanged.Raise(v);
}

bool AudioService::MusicMuted() const { return Manager() != nullptr && Manager()->MusicMuted; }

void AudioService::SetMusicMuted(bool value) {
    AudioServiceInternal* m = Manager();
    if (m == nullptr) return;
    m->MusicMuted = value;
    onMusicVolumeChanged.Raise(m->MusicVolume);
}

float AudioService::SoundVolume() const { return Manager() != nullptr ? Manager()->SoundVolume : 1.0f; }

void AudioService::SetSoundVolume(float value) {
    AudioServiceInternal* m = Manager();
    float v = Clamp01(value);
    if (m == nullptr || v == m->SoundVolume) return;
    m->SoundVolume = v;
    onSoundVolumeChanged.Raise(v);
}

bool AudioService::SoundMuted() const { return Manager() != nullptr && Manager()->SoundMuted; }

void AudioService::SetSoundMuted(bool value) {
    AudioServiceInternal* m = Manager();
    if (m == nullptr) return;
    m->SoundMuted = value;
    onSoundVolumeChanged.Raise(m->SoundVolume);
}

float AudioService::VoiceVolume() const { return Manager() != nullptr ? Manager()->VoiceVolume : 1.0f; }

void AudioService::SetVoiceVolume(float value) {
    AudioServiceInternal* m = Manager();
    float v = Clamp01(value);
    if (m == nullptr || v == m->VoiceVolume) return;
    m->VoiceVolume = v;
    onVoiceVolumeChanged.Raise(v);
}

bool AudioService::VoiceMuted() const { return Manager() != nullptr && Manager()->VoiceMuted; }

void AudioService::SetVoiceMuted(bool value) {
    AudioServiceInternal* m = Manager();
    if (m == nullptr) return;
    m->VoiceMuted = value;
    onVoiceVolumeChanged.Raise(m->VoiceVolume);
}

} // namespace Tovane::BaseServices::Audio
