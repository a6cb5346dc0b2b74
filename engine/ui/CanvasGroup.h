#pragma once
// Controls a whole subtree: its alpha multiplies the alphas of groups above it, and it can make
// the subtree non-interactable or transparent to raycasts. A group that ignores parent groups
// starts the chain afresh.
#include "engine/core/Component.h"

namespace Engine {

class GameObject;

class CanvasGroup : public Component {
public:
    // Read clamped to [0, 1].
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined values of the enabled groups on `go` and above it.
    static float GroupAlpha(const GameObject& go);
    static bool GroupsAllowInteraction(const GameObject& go);
    static bool GroupsBlockRaycasts(const GameObject& go);
};

} // namespace Engine
