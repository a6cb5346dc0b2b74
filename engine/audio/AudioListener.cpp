#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace Engine {

AudioListener::AudioListener() { AudioSystem::Instance().Join(); }
AudioListener::~AudioListener() { AudioSystem::Instance().RemoveListener(*this); }
void AudioListener::OnEnable() { AudioSystem::Instance().AddListener(*this); }
void AudioListener::OnDisable() { AudioSystem::Instance().RemoveListener(*this); }

} // namespace Engine
