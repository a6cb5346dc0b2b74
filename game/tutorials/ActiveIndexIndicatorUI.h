#pragma once
// Page dots: one dot per page under a layout, the active one drawn from its own template and
// moved to the page's place among its siblings.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"

namespace Quellor::Game {

class ActiveIndexIndicatorUI : public Engine::Component {
public:
    Engine::Handle<Engine::Transform> layoutParent;
    Engine::PrefabRef activeTemplate;
    Engine::PrefabRef inactiveTemplate;
    Engine::Handle<Engine::Transform> activeIndexTransform;

    void SetUp(int elementCount, int activeIndex);
    void ChangeActiveIndex(int activeIndex);
};

} // namespace Quellor::Game
