#pragma once
// A row of sprite pictures on the presentation test scene (heroes, monsters, currencies), so the
// picture font's glyphs are seen on screen next to the shapes and labels.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace Quellor::Game {

class TestScenePictures {
public:
    static constexpr const char* RowName = "PictureRow";
    static constexpr const char* Sprites[] = {"icon_archer", "icon_stone_golem", "icon_giant_spider", "icon_gold", "icon_gem"};

    // The row under the canvas's top-left corner; its images in `Sprites` order.
    static std::vector<Engine::Image*> Build(Engine::Transform& canvas);
};

} // namespace Quellor::Game
