#include "game/scenes/TestScenePictures.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Quellor::Game {

std::vector<Engine::Image*> TestScenePictures::Build(Engine::Transform& canvas) {
    constexpr float Size = 56.0f, Step = 62.0f;
    auto& row = Engine::GameObject::Create<Engine::RectTransform>(RowName, &canvas);
    auto& rowRect = *Engine::RectTransform::Of(row);
    rowRect.SetAnchors({0, 1}, {0, 1});
    rowRect.SetPivot({0, 1});
    rowRect.SetSizeDelta({Step * static_cast<float>(std::size(Sprites)), Size});
    rowRect.SetAnchoredPosition({20, -82});
    std::vector<Engine::Image*> images;
    float x = Size * 0.5f;
    for (const char* sprite : Sprites) {
        auto& go = Engine::GameObject::Create<Engine::RectTransform>(std::string("Picture_") + sprite, &row.transform());
        auto& rect = *Engine::RectTransform::Of(go);
        rect.SetAnchors({0, 0.5f}, {0, 0.5f});
        rect.SetSizeDelta({Size, Size});
        rect.SetAnchoredPosition({x, 0});
        auto& image = go.AddComponent<Engine::Image>();
        image.SetSprite(sprite);
        image.raycastTarget = false;
        images.push_back(&image);
        x += Step;
    }
    return images;
}

} // namespace Quellor::Game
