#pragma once
// The CanvasGroups on an object and above it, kept between frames: found again only when the
// hierarchy changed (a parent change, a CanvasGroup added or destroyed), read live otherwise, so a
// control asking every frame whether it may be used walks no ancestors and allocates nothing.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class CanvasGroup;
class GameObject;

class CanvasGroupChain {
public:
    // The same answer as CanvasGroup::GroupsAllowInteraction(go).
    bool AllowsInteraction(const GameObject& go);

private:
    void Refresh(const GameObject& go);

    struct Entry {
        Handle<CanvasGroup> group;
        bool lastOnObject = false; // the object's last group: where ignoreParentGroups ends the chain
    };
    std::vector<Entry> entries;
    const GameObject* cachedFor = nullptr;
    std::uint64_t version = 0;
    std::uint64_t groupsVersion = 0;
};

} // namespace Engine
