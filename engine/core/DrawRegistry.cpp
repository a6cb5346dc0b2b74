#include "engine/core/DrawRegistry.h"

#include <algorithm>

namespace Engine {

DrawRegistry& DrawRegistry::Current() { return EngineContext::Current().Get<DrawRegistry>(); }

void DrawRegistry::Add(DrawKind kind, Component& drawable) {
    auto& list = lists[static_cast<std::size_t>(kind)];
    if (std::find(list.begin(), list.end(), &drawable) == list.end()) list.push_back(&drawable);
}

void DrawRegistry::Remove(DrawKind kind, Component& drawable) {
    auto& list = lists[static_cast<std::size_t>(kind)];
    auto it = std::find(list.begin(), list.end(), &drawable);
    if (it != list.end()) list.erase(it);
}

} // namespace Engine
