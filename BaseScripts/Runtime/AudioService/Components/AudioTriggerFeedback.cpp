#include "BaseScripts/Runtime/AudioService/Components/AudioTriggerFeedback.h"

#include "BaseScripts/Runtime/AudioService/AudioService.h"
#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/AudioService/Utils.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"

namespace Tovane::BaseServices::Audio {

void AudioTriggerFeedback::Play(int layer) {
    if (!Utils::Contains(triggersWith, layer)) return;
    if (IAudioService* service = AudioService::Instance()) service->PlaySound(audio, &transform(), nullptr);
}

void AudioTriggerFeedback::TriggerSound(Engine::Collider& other) { Play(other.gameObject().layer); }
void AudioTriggerFeedback::TriggerSound(Engine::Collider2D& other) { Play(other.gameObject().layer); }

void AudioTriggerFeedback::OnTriggerEnter(Engine::Collider& other) {
    if (triggerEvent == TriggerEvent::OverlapBegins) TriggerSound(other);
}
void AudioTriggerFeedback::OnTriggerStay(Engine::Collider& other) {
    if (triggerEvent == TriggerEvent::OverlapPersists) TriggerSound(other);
}
void AudioTriggerFeedback::OnTriggerExit(Engine::Collider& other) {
    if (triggerEvent == TriggerEvent::OverlapEnds) TriggerSound(other);
}
void AudioTriggerFeedback::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (triggerEvent == TriggerEvent::OverlapBegins) TriggerSound(other);
}
void AudioTriggerFeedback::OnTriggerStay2D(Engine::Collider2D& other) {
    if (triggerEvent == TriggerEvent::OverlapPersists) TriggerSound(other);
}
void AudioTriggerFeedback::OnTriggerExit2D(Engine::Collider2D& other) {
    if (triggerEvent == TriggerEvent::OverlapEnds) TriggerSound(other);
}

} // namespace Tovane::BaseServices::Audio
