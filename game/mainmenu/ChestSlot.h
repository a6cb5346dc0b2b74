#pragma once
// An empty place in the chest row; its add icon pulses, and a tap leads to the store's chests
// once the store is unlocked.
#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/BaseButton.h"

namespace Quellor::Game {

class ChestSlot : public BaseButton {
public:
    // Set by the template.
    Engine::Handle<Engine::RectTransform> addIconTransform;
    float addIconScaleAmount = 1.3f;
    float scaleDuration = 1.5f;

    void Init();
    // Started and not awaited.
    void OnButtonCLick();

    void OnDestroy() override;

private:
    Engine::Task<void> OnButtonClickAsync();
};

} // namespace Quellor::Game
