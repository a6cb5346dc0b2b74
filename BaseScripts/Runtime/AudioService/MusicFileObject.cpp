#include "BaseScripts/Runtime/AudioService/MusicFileObject.h"

#include "BaseScripts/Runtime/AudioService/AudioLocator.h"
#include "BaseScripts/Runtime/AudioService/AudioServiceInternal.h"

namespace Tovane::BaseServices::Audio {

void MusicFileObject::Play(bool isMain) {
    if (AudioServiceInternal* manager = AudioLocator::Manager()) manager->PlayMusicInternal(this, isMain);
}

void MusicFileObject::Play(Engine::Transform* target, MusicChannelHelper* channel) {
    if (AudioServiceInternal* manager = AudioLocator::Manager()) manager->PlayMusicInternal(this, target, channel);
}

void MusicFileObject::Play(Engine::Vector3 position, MusicChannelHelper* channel) {
    if (AudioServiceInternal* manager = AudioLocator::Manager()) manager->PlayMusicInternal(this, position, channel);
}

} // namespace Tovane::BaseServices::Audio
