#include "engine/core/EngineContext.h"

#include "engine/core/Application.h"

namespace Engine {

EngineContext& EngineContext::Current() {
    if (Application* app = Application::Current()) return app->context();
    static EngineContext detached;
    return detached;
}

void EngineContext::DestroyAll() {
    // A destructor may still reach its own slot (it reads the dying object, as with a static)
    // or an earlier one; a slot it makes anew is destroyed in the next pass.
    for (int pass = 0; pass < 4; ++pass) {
        bool any = false;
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
