#pragma once
// The one implementation of an interface owned by a lower layer, provided by a component of a
// layer above (the run, its economy, its presentation). The lower layer asks the slot instead of
// naming that layer's singleton; the slot reads null once the providing component is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

template <class I>
class ProviderSlot {
public:
    // Null when nothing provides the interface (a scene without that part, or after it died).
    static I* Get() { return owner ? implementation : nullptr; }
    // Called by the provider where it makes itself the singleton; a later provider replaces it.
    static void Provide(Component& by, I& provided) {
        owner = &by;
        implementation = &provided;
    }
    // Called by the provider as it is destroyed; a newer provider keeps its place.
    static void Withdraw(const Component& by) {
        if (owner.Get() != &by) return;
        owner = nullptr;
        implementation = nullptr;
    }

private:
    static inline Handle<Component> owner;
    static inline I* implementation = nullptr;
};

} // namespace Engine
