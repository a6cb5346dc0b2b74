#pragma once
// Plays its sound where a physics contact (3D or 2D) with a listed layer begins, ends, or, in
// every physics step, lasts.
#include <vector>

#include "BaseScripts/Runtime/AudioService/Components/BaseAudioFeedback.h"
#include "BaseScripts/Runtime/AudioService/SoundFileObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/ICollisionHandler2D.h"

namespace Tovane::BaseServices::Audio {

class AudioCollisionFeedback : public BaseAudioFeedback<SoundFileObject>,
                               public Engine::ICollisionHandler,
                               public Engine::ICollisionHandler2D {
public:
    enum class CollisionEvent { ContactBegins = 0, ContactEnds = 1, ContactPersists = 2 };

    int collidesWith = 0; // layer mask
    CollisionEvent triggerEvent = CollisionEvent::ContactBegins;

    // Plays at the contact point when the other object's layer is in `collidesWith`.
    void TriggerSound(const Engine::Collision& collision);
    void TriggerSound(const Engine::Collision2D& collision);

    void OnCollisionEnter(Engine::Collision& collision) override;
    void OnCollisionExit(Engine::Collision& collision) override;
    void OnCollisionEnter2D(Engine::Collision2D& collision) override;
    void OnCollisionExit2D(Engine::Collision2D& collision) override;
    void FixedUpdate() override;

private:
    // Contacts under way, with the point where each began: a contact's end reports no point of
    // its own, and a lasting one is sounded there each step.
    struct Touch {
        Engine::Handle<Engine::Object> other;
        int layer;
        Engine::Vector3 point;
    };
    void Play(int layer, Engine::Vector3 point);
    void Remember(Engine::Object* other, int layer, Engine::Vector3 point);
    Engine::Vector3 Forget(const Engine::Object* other, Engine::Vector3 fallback);
    std::vector<Touch> touches;
};

} // namespace Tovane::BaseServices::Audio
