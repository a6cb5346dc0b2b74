#include "game/tutorials/ActiveIndexIndicatorUI.h"

#include "engine/core/GameObject.h"

namespace Quellor::Game {

void ActiveIndexIndicatorUI::SetUp(int elementCount, int activeIndex) {
    Engine::Transform* parent = layoutParent.Get();
    if (parent == nullptr || !activeTemplate || !inactiveTemplate) return;
    for (int i = 0; i < elementCount; ++i) {
        const bool active = i == activeIndex;
        Engine::GameObject& dot = (active ? activeTemplate : inactiveTemplate)->Instantiate(parent);
        dot.transform().SetAsLastSibling();
        if (active) activeIndexTransform = &dot.transform();
    }
}

void ActiveIndexIndicatorUI::ChangeActiveIndex(int activeIndex) {
    if (Engine::Transform* dot = activeIndexTransform.Get()) dot->SetSiblingIndex(activeIndex);
}

} // namespace Quellor::Game
