#pragma once
// The intro before a monster fight: the panel fades in, its glow pulses, the encounter banner
// settles in, and the panel fades out and starts the fight.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Quellor::Game {

class MonsterEncounterUI : public Engine::Component {
public:
    // The banner's resting scale.
    static constexpr float RestingScale = 0.9f;

    Engine::Handle<Engine::CanvasGroup> panelGroup;
    Engine::Handle<Engine::Image> screenGlow;
    Engine::Handle<Engine::RectTransform> mainSection;
    Engine::Handle<Engine::CanvasGroup> mainSectionCanvasGroup;

    // Starts the intro and returns at once; its end starts the fight.
    void Show();

    void OnDestroy() override;

private:
    Engine::Task<void> ShowAsync();
};

} // namespace Quellor::Game
