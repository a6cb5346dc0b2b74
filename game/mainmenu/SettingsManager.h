#pragma once
// Keeps the player's audio settings ("settings") and pushes them into the audio service: once
// just after it starts (replacing the audio service's own start values), then on every change,
// each change saved at once. Volumes read from the save are kept within 0..1, so a damaged file
// cannot set a level the sliders could never show.
#include <memory>

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"
#include "game/mainmenu/SettingsEntity.h"

namespace Quellor::Game {

class SettingsManager : public Engine::Component {
public:
    // The single live manager; a later one takes over once this one is destroyed.
    static SettingsManager* Instance() { return instance.Get(); }

    // The live entity; a default one before the save service has it.
    std::shared_ptr<SettingsEntity> GetEntity() const;

    // The entity stores the value as given; the audio service clamps what it plays. A value that
    // is not a number is refused.
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);
    void SetMusicMuted(bool isMuted);
    void SetSoundMuted(bool isMuted);

    // Yields once, then applies the saved settings; nobody awaits it.
    Engine::Task<void> ApplySettingsToAudioService();

    void Start() override;

private:
    // Clamps stored volumes to 0..1 (logged); true when one was out of range.
    static bool ClampVolumes(SettingsEntity& entity);
    void Save() const;

    static inline Engine::Handle<SettingsManager> instance;
};

} // namespace Quellor::Game
