#pragma once
// Plays its sound, following its object, when a trigger overlap (3D or 2D) with a listed layer
// begins, lasts (every physics step) or ends.
#include "BaseScripts/Runtime/AudioService/Components/BaseAudioFeedback.h"
#include "BaseScripts/Runtime/AudioService/SoundFileObject.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/ITriggerHandler2D.h"

namespace Engine {
class Collider;
class Collider2D;
} // namespace Engine

namespace Tovane::BaseServices::Audio {

class AudioTriggerFeedback : public BaseAudioFeedback<SoundFileObject>, public Engine::ITriggerHandler, public Engine::ITriggerHandler2D {
public:
    enum class TriggerEvent { OverlapBegins = 0, OverlapPersists = 1, OverlapEnds = 2 };

    int triggersWith = 0; // layer mask
    TriggerEvent triggerEvent = TriggerEvent::OverlapBegins;

    // Plays when the other collider's layer is in `triggersWith`.
    void TriggerSound(Engine::Collider& other);
    void TriggerSound(Engine::Collider2D& other);

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerStay2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

private:
    void Play(int layer);
};

} // namespace Tovane::BaseServices::Audio
