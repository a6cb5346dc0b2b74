#include "BaseScripts/Runtime/AudioService/MusicFileObject.h"

#include "BaseScripts/Runtime/AudioService/AudioService.h"
#include "BaseScripts/Runtime/AudioService/AudioServiceInternal.h"

namespace Tovane::BaseServices::Audio {

namespace {
// The running service's channel manager, or null.
AudioServiceInternal* RunningManager() {
    AudioService* service = AudioService::Instance();
    return service != nullptr ? service->InternalInstance() : nullptr;
}
} // namespace

void MusicFileObject::Play(bool isMain) {
    if (AudioServiceInternal* manager = RunningManager()) manager->PlayMusicInternal(this, isMain);
}

void MusicFileObject::Play(Engine::Transform* target, MusicChannelHelper* channel) {
    if (AudioServiceInternal* manager = RunningManager()) manager->PlayMusicInternal(this, target, channel);
}

void MusicFileObject::Play(Engine::Vector3 position, MusicChannelHelper* channel) {
    if (AudioServiceInternal* manager = RunningManager()) manager->PlayMusicInternal(this, position, channel);
}

} // namespace Tovane::BaseServices::Audio
