#pragma once
// The world's drawables by kind: a drawable component is listed here while it is enabled and its
// object active (it adds itself in OnEnable and goes in OnDisable, which destruction runs too),
// so the world draw list walks only what can be drawn instead of searching every component.
#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/EngineContext.h"

namespace Engine {

class Component;

enum class DrawKind { Board, Shape, Bar, Particles, Line, Sprite, Count };

class DrawRegistry {
public:
    static constexpr ContextSlot Slot = ContextSlot::Drawables;
    // The current Application's registry.
    static DrawRegistry& Current();

    // Adding twice lists once; removing what is not listed does nothing.
    void Add(DrawKind kind, Component& drawable);
    void Remove(DrawKind kind, Component& drawable);
    // In the order they were enabled; the draw list orders what it draws itself.
    const std::vector<Component*>& Of(DrawKind kind) const { return lists[static_cast<std::size_t>(kind)]; }

private:
    std::array<std::vector<Component*>, static_cast<std::size_t>(DrawKind::Count)> lists;
};

} // namespace Engine
