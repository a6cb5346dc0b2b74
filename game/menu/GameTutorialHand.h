#pragma once
// The battle scene's tutorial hand: it taps on one screen point or swipes from one point to
// another, looping until closed, tilted to point inward from its side of the screen.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Quellor::Game {

class GameTutorialHand : public Engine::Component {
public:
    // Placed in canvas units from the canvas's lower-left corner; its object is shown and hidden.
    Engine::Handle<Engine::RectTransform> handTransform;
    Engine::Handle<Engine::Image> handImage;

    // "game_tutorial_hand_anim_" and the object's id: every tween of the hand carries it.
    std::string AnimId() const;

    // Tap where `target` is seen by the main camera.
    void Setup(const Engine::Transform& target);
    // Swipe between where the two are seen by the main camera.
    void Setup(const Engine::Transform& target, const Engine::Transform& swipeTarget);
    // Swipe from `from`, already a screen point, to where `swipeTarget` is seen.
    void Setup(Engine::Vector3 from, const Engine::Transform& swipeTarget);

    // The loops, from screen points in pixels; each replaces the running one.
    Engine::Sequence TapAnimation(Engine::Vector3 position);
    Engine::Sequence SwipeAnimation(Engine::Vector3 position, Engine::Vector3 swipeTarget);
    // Places the hand at the screen point, tilts it and shows it.
    void SetupAnimation(Engine::Vector3 position);
    // Stops the loop and fades the hand out, hiding it when the fade ends (or is cut short).
    void Close();

    void Start() override;
    void OnDestroy() override;

private:
    // Pixels per canvas unit of the canvas this hand lives on.
    float CanvasScale() const;
    void FadeIn();
};

} // namespace Quellor::Game
