#pragma once
// The pooled pointing hand a button can carry in a tutorial: it sits on the button and pulses
// with a circle under its finger until closed, tilted to point inward from its side of the screen,
// and from above when hanging below its button would take it off the screen.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Yst::Game {

class TapTutorialHand : public Engine::Component {
public:
    Engine::Handle<Engine::RectTransform> handTransform;
    Engine::Handle<Engine::Image> hand;
    Engine::Handle<Engine::Image> circle;

    Engine::RectTransform* HandTransform() const { return handTransform.Get(); }
    // The component's own transform as a rectangle; null when it is a plain transform.
    Engine::RectTransform* RectTransform() const;
    // "tap_tutorial_hand_anim_" and the object's id: every tween of the loop carries it.
    std::string AnimId() const;

    // The tap loop where the hand already is.
    void DoAnimation();
    // Starts the tap loop with the hand at `position` (local or world); replaces a running loop
    // and the fade-out of the hand's previous use. A missing part is logged and nothing moves.
    void DoAnimation(Engine::Vector3 position, bool isLocalPos);
    // Stops the loop and fades the hand out; the caller returns it to the pool.
    void Close();

    void LateUpdate() override;
    void OnDestroy() override;

private:
    void KillCloseFades();
    // Hangs the hand from its button's upper edge while hanging below the lower one would take it
    // off the screen, from the lower edge otherwise; true when it moved.
    bool UpdateHangingSide();

    Engine::Vector2 keptAnchorMin;
    Engine::Vector2 keptAnchorMax;
    bool edgeAnchorsKept = false;
    // Set while the tap loop runs: the side is then kept up to date.
    bool sidePlaced = false;
    bool hangsAbove = false;
    // The lean towards the screen's middle, before turning upside down.
    float tilt = 0.0f;
    Engine::Tween handFadeOut;
    Engine::Tween circleFadeOut;
};

} // namespace Yst::Game
