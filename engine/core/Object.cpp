#include "engine/core/Object.h"

#include <atomic>

namespace Engine {

namespace {
std::atomic<std::uint64_t> nextInstanceId{1};
}

Object::Object() : life(std::make_shared<ObjectLife>()), instanceId(nextInstanceId++) { life->object = this; }

Object::~Object() { life->object = nullptr; }

} // namespace Engine
