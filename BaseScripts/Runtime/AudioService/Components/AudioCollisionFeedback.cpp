#include "BaseScripts/Runtime/AudioService/Components/AudioCollisionFeedback.h"

#include <algorithm>

#include "BaseScripts/Runtime/AudioService/AudioService.h"
#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/AudioService/Utils.h"

namespace Tovane::BaseServices::Audio {

namespace {
Engine::Vector3 PointOf(const Engine::Collision& c) {
    if (c.contactCount() > 0) return c.GetContact(0).point;
    if (Engine::Transform* t = c.transform.Get()) return t->position();
    return {};
}
Engine::Vector3 PointOf(const Engine::Collision2D& c) {
    if (c.contactCount() > 0) return {c.GetContact(0).point.x, c.GetContact(0).point.y, 0.0f};
    if (Engine::Transform* t = c.transform.Get()) return {t->position().x, t->position().y, 0.0f};
    return {};
}
} // namespace

void AudioCollisionFeedback::Play(int layer, Engine::Vector3 point) {
    if (!Utils::Contains(collidesWith, layer)) return;
    if (IAudioService* service = AudioService::Instance()) service->PlaySound(audio, point, nullptr);
}

void AudioCollisionFeedback::TriggerSound(const Engine::Collision& collision) { Play(collision.layer, PointOf(collision)); }
void AudioCollisionFeedback::TriggerSound(const Engine::Collision2D& collision) { Play(collision.layer, PointOf(collision)); }

Engine::Vector3 AudioCollisionFeedback::Forget(const Engine::Object* other, Engine::Vector3 fallback) {
    auto it = std::find_if(touches.begin(), touches.end(), [other](const Touch& t) { return t.other.Get() == other; });
    if (it == touches.end()) return fallback;
    Engine::Vector3 point = it->point;
    touches.erase(it);
    return point;
}

void AudioCollisionFeedback::Remember(Engine::Object* other, int layer, Engine::Vector3 point) {
    Forget(other, point);
    touches.push_back({Engine::Handle<Engine::Object>(other), layer, point});
}

void AudioCollisionFeedback::OnCollisionEnter(Engine::Collision& collision) {
    Remember(collision.collider.Get(), collision.layer, PointOf(collision));
    if (triggerEvent == CollisionEvent::ContactBegins) TriggerSound(collision);
}

void AudioCollisionFeedback::OnCollisionExit(Engine::Collision& collision) {
    Engine::Vector3 point = Forget(collision.collider.Get(), PointOf(collision));
    if (triggerEvent == CollisionEvent::ContactEnds) Play(collision.layer, point);
}

void AudioCollisionFeedback::OnCollisionEnter2D(Engine::Collision2D& collision) {
    Remember(collision.collider.Get(), collision.layer, PointOf(collision));
    if (triggerEvent == CollisionEvent::ContactBegins) TriggerSound(collision);
}

void AudioCollisionFeedback::OnCollisionExit2D(Engine::Collision2D& collision) {
    Engine::Vector3 point = Forget(collision.collider.Get(), PointOf(collision));
    if (triggerEvent == CollisionEvent::ContactEnds) Play(collision.layer, point);
}

void AudioCollisionFeedback::FixedUpdate() {
    std::erase_if(touches, [](const Touch& t) { return !t.other; });
    if (triggerEvent != CollisionEvent::ContactPersists) return;
    auto snapshot = touches;
    for (const Touch& t : snapshot) Play(t.layer, t.point);
}

} // namespace Tovane::BaseServices::Audio
