#include "engine/ui/ExecuteEvents.h"

#include "engine/core/Log.h"

namespace Engine {

void ExecuteEvents::LogException(const Component& c, const char* eventName, const char* what) {
    Log::Error("Exception in " + c.TypeName() + "." + eventName + " on '" + c.gameObject().name + "': " + what);
}

} // namespace Engine
