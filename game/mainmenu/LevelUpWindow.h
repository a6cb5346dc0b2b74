#pragma once
// The window the player level system opens when the player level rises: it counts up to the new
// level, lists what that level unlocks (recipes, items, features; one slot every 300 ms), then
// shows a tap hint and closes on the next tap. The menu's buttons are off while it is up and come
// back half a second after it closes.
#include <vector>

#include "BaseScripts/Runtime/WindowService/Window.h"
#include "engine/core/Prefab.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/FeatureSlot.h"

namespace Quellor::Game {

class LevelUpWindow : public Tovane::BaseServices::Windows::Window {
public:
    static constexpr const char* LevelUpWindowId = "level_up_window";

    // Set by the window's template.
    Engine::Handle<Engine::CanvasGroup> levelTextGroup;
    Engine::Handle<Engine::Text> levelText;
    Engine::Handle<Engine::Text> levelUpText;
    Engine::Handle<Engine::Text> tapToContinueText;
    Engine::Handle<Engine::CanvasGroup> featureSlotsGroup;
    Engine::Handle<Engine::RectTransform> featureSlotsParent;
    Engine::PrefabRef featureSlot;

    bool IsAnimating() const { return isAnimating; }
    bool IsClosing() const { return isClosing; }
    const std::vector<Engine::Handle<FeatureSlot>>& FeatureSlots() const { return featureSlots; }

    void Show() override;
    void Close() override;
    Engine::Task<void> CreateUnlockedFeatures();
    FeatureSlot* CreateFeatureSlot(const std::string& sprite, const std::string& text, FeatureSlot::FeatureType featureType);

    void Start() override;
    void Update() override;

private:
    Engine::Task<void> SetUp();
    Engine::Task<void> Animate();

    bool isAnimating = true;
    bool isClosing = false;
    std::vector<Engine::Handle<FeatureSlot>> featureSlots;
};

} // namespace Quellor::Game
