#pragma once
// A decoration that runs tween effects on its own object while enabled: a position shake, a
// scale punch, a canvas-group fade, a turn and a scale pulse, each looping unless `loop` is off.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"

namespace Quellor::Game {

class Effect : public Engine::Component {
public:
    bool loop = true;
    float delay = 0;

    bool useShake = false;
    float shakeDuration = 0.5f;
    Engine::Vector3 shakeStrength{10, 10, 0};
    int shakeVibrato = 10;
    float shakeRandomness = 90;

    bool usePunch = false;
    Engine::Vector3 punchStrength{1, 1, 0};
    float punchDuration = 0.5f;
    int punchVibrato = 10;
    float punchElasticity = 1;

    bool useFade = false;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    float fadeDuration = 1;
    float fadeMin = 0.2f;
    float fadeMax = 1;

    bool useRotate = false;
    Engine::Vector3 rotateAxis{0, 0, 1};
    float rotateDuration = 1;

    bool useScale = false;
    Engine::Vector3 scaleTo{1.2f, 1.2f, 1};
    float scaleDuration = 0.5f;

    // Each starts one tween; OnEnable starts those that are switched on.
    void DoShake();
    void DoPunch();
    // Needs `canvasGroup`; does nothing without it.
    void DoFade();
    void DoRotate();
    void DoScale();

    void OnEnable() override;
    // Kills the tweens on the object's transform (not the fade, which belongs to the canvas group).
    void OnDisable() override;

private:
    int Loops() const { return loop ? -1 : 1; }
};

} // namespace Quellor::Game
