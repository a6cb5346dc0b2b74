/*
 * Ties the saved audio settings to the audio service. Start registers the entity, corrects its
 * volumes and schedules the first push to the audio service; after that each setter updates the
 * entity, then the audio service, then the save. Both services are looked up at each use and may
 * be absent, in which case that step is skipped.
 */
#include "game/mainmenu/SettingsManager.h"

#include <cmath>
#include <string>

#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tasks/Awaitables.h"

namespace Quellor::Game {

namespace {

using Tovane::BaseServices::TovaneServices;

// Out of range or not a number: the nearest level a slider can show (1 for a missing number).
float ClampVolume(float volume) {
    // NaN fails both comparisons below and would come through unchanged, so it is handled first.
    // Negative infinity becomes 0; positive infinity and NaN become 1.
    if (!std::isfinite(volume)) return std::isinf(volume) && volume < 0 ? 0.0f : 1.0f;
    return volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
}

} // namespace

void SettingsManager::Start() {
    // A second manager removes its whole game object, including other components on it, and
    // returns before it touches the save or the audio.
    if (SettingsManager* other = instance.Get(); other != nullptr && other != this) {
        Engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    if (auto* save = TovaneServices::SaveService()) {
        // The type is registered under its key before the entity is asked for.
        save->CreateTypeData<SettingsEntity>(SettingsEntity::Key);
        // Kept in memory only: the next change writes the corrected values.
        if (auto entity = save->GetTypeData<SettingsEntity>()) ClampVolumes(*entity);
    }
    ApplySettingsToAudioService().Forget(*this);
}

bool SettingsManager::ClampVolumes(SettingsEntity& entity) {
    const float music = ClampVolume(entity.musicVolume);
    const float sound = ClampVolume(entity.soundVolume);
    // NaN never equals itself, so a stored NaN counts as changed and is replaced by 1.
    if (music == entity.musicVolume && sound == entity.soundVolume) return false;
    Engine::Log::Warning("SettingsManager: saved volumes out of range (music " + std::to_string(entity.musicVolume) + ", sound " +
                         std::to_string(entity.soundVolume) + "); kept within 0..1");
    entity.musicVolume = music;
    entity.soundVolume = sound;
    return true;
}

std::shared_ptr<SettingsEntity> SettingsManager::GetEntity() const {
    if (auto* save = TovaneServices::SaveService())
        if (auto entity = save->GetTypeData<SettingsEntity>()) return entity;
    // One shared object, set back to defaults on each call. What a setter writes to it lasts only
    // until the next GetEntity, though the audio service still receives the value.
    static const auto fallback = std::make_shared<SettingsEntity>();
    *fallback = SettingsEntity();
    return fallback;
}

Engine::Task<void> SettingsManager::ApplySettingsToAudioService() {
    // The entity and the audio service are fetched after this yield, so a change made in the
    // meantime is included.
    co_await Engine::Yield();
    const std::shared_ptr<SettingsEntity> entity = GetEntity();
    auto* audio = TovaneServices::AudioService();
    if (audio == nullptr) co_return;
    audio->SetMusicVolume(entity->musicVolume);
    audio->SetSoundVolume(entity->soundVolume);
    audio->MuteMusic(entity->isMusicMuted);
    audio->MuteSound(entity->isSoundMuted);
}

// Infinities and values outside 0..1 do pass: 1.2 is stored as 1.2, and ClampVolumes brings it to
// 1 when a manager next starts with that save.
void SettingsManager::SetMusicVolume(float volume) {
    if (std::isnan(volume)) {
        Engine::Log::Warning("SettingsManager.SetMusicVolume: not a number; the volume is not changed");
        return;
    }
    GetEntity()->musicVolume = volume;
    if (auto* audio = TovaneServices::AudioService()) audio->SetMusicVolume(volume);
    Save();
}

void SettingsManager::SetSoundVolume(float volume) {
    if (std::isnan(volume)) {
        Engine::Log::Warning("SettingsManager.SetSoundVolume: not a number; the volume is not changed");
        return;
    }
    GetEntity()->soundVolume = volume;
    if (auto* audio = TovaneServices::AudioService()) audio->SetSoundVolume(volume);
    Save();
}

// The volume is left alone, so unmuting returns to the level set before.
void SettingsManager::SetMusicMuted(bool isMuted) {
    GetEntity()->isMusicMuted = isMuted;
    if (auto* audio = TovaneServices::AudioService()) audio->MuteMusic(isMuted);
    Save();
}

void SettingsManager::SetSoundMuted(bool isMuted) {
    GetEntity()->isSoundMuted = isMuted;
    if (auto* audio = TovaneServices::AudioService()) audio->MuteSound(isMuted);
    Save();
}

// Hands back the service's own entity, the one the setters have just changed. The fallback from
// GetEntity is never written.
void SettingsManager::Save() const {
    if (auto* save = TovaneServices::SaveService())
        if (auto entity = save->GetTypeData<SettingsEntity>()) save->SetTypeData(entity);
}

} // namespace Quellor::Game
