#include "engine/core/EngineContext.h"

#include "engine/core/Application.h"

namespace Engine {

EngineContext& EngineContext::Current() {
    if (Application* app = Application::Current()) return app->context();
    static EngineContext detached;
    return detached;
}

bool EngineContext::DestroyLayered() {
    bool any = false;
    while (!layered.empty()) {
        any = true;
        // Erased by place: the destructor may still reach its own entry, or add one after it.
        const std::size_t last = layered.size() - 1;
        const Holder holder = layered[last].holder;
        holder.destroy(holder.object);
        layered.erase(layered.begin() + static_cast<std::ptrdiff_t>(last));
    }
    return any;
}

void EngineContext::DestroyAll() {
    // A destructor may still reach its own slot (it reads the dying object, as with a static)
    // or an earlier one; a slot it makes anew is destroyed in the next pass.
    for (int pass = 0; pass < 4; ++pass) {
        bool any = DestroyLayered();
        for (std::size_t i = slots.size(); i-- > 0;) {
            if (!slots[i]) continue;
            any = true;
            slots[i].destroy(slots[i].object);
            slots[i] = Holder{};
        }
        if (!any) return;
    }
}

} // namespace Engine
