/*
 * Hands out one shared database provider, held by the engine context and built lazily, so a
 * provider set before first use keeps the cloud one from being made.
 */
#include "game/online/DatabaseService.h"

#include "engine/core/EngineContext.h"
#include "game/online/CloudDatabaseProvider.h"

namespace Quellor::Game {

namespace {

struct DatabaseHolder {
    std::shared_ptr<IDatabaseProvider> db;
};

DatabaseHolder& Holder() { return Engine::EngineContext::Current().Get<DatabaseHolder>(); }

} // namespace

IDatabaseProvider& DatabaseService::Database() {
    DatabaseHolder& holder = Holder();
    if (!holder.db) holder.db = std::make_shared<CloudDatabaseProvider>();
    // The holder owns the provider, so ask again after SetDatabase instead of keeping this
    // reference.
    return *holder.db;
}

void DatabaseService::SetDatabase(std::shared_ptr<IDatabaseProvider> provider) { Holder().db = std::move(provider); }

} // namespace Quellor::Game
