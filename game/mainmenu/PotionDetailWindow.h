#pragma once
// A potion's card: its picture, name, what it does and its recipe.
#include "BaseScripts/Runtime/WindowService/Window.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/PotionData.h"

namespace Quellor::Game {

class PotionDetailWindow : public Tovane::BaseServices::Windows::Window {
public:
    static constexpr const char* WindowId = "potion_detail_window";

    // Set by the window's template.
    Engine::Handle<Engine::Image> potionIcon;
    Engine::Handle<Engine::Text> potionTitle;
    Engine::Handle<Engine::Text> potionDescription;
    Engine::Handle<Engine::RectTransform> ingredientsParent;
    Engine::PrefabRef ingredientsSlotTemplate;

    void Init(const PotionData& potionData);
};

} // namespace Quellor::Game
