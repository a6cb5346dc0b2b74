#pragma once
// Holds the one database provider of the running application. The component itself only marks
// the service's place in a scene.
#include <memory>

#include "engine/core/Component.h"
#include "game/online/IDatabaseProvider.h"

namespace Quellor::Game {

class DatabaseService : public Engine::Component {
public:
    // The cloud provider over the configured document store, made on first use.
    static IDatabaseProvider& Database();
    // Replaces the provider (a test double); null makes a cloud one at the next use.
    static void SetDatabase(std::shared_ptr<IDatabaseProvider> provider);
};

} // namespace Quellor::Game
