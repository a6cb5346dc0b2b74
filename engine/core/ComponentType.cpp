#include "engine/core/ComponentType.h"

namespace Engine {

std::ptrdiff_t ComponentType::Learn(std::size_t query, const Component* c, const void* part) const {
    if (offsets.size() <= query) offsets.resize(query + 1, Unknown);
    offsets[query] = part == nullptr ? NotA : reinterpret_cast<const char*>(part) - reinterpret_cast<const char*>(c);
    return offsets[query];
}

} // namespace Engine
