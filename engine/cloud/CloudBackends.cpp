#include "engine/cloud/CloudBackends.h"

#include <mutex>

#include "engine/cloud/GuestSignIn.h"
#include "engine/cloud/PostgresDocumentStore.h"
#include "engine/cloud/SqliteDocumentStore.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

struct Backends {
    static constexpr ContextSlot Slot = ContextSlot::CloudBackends;
    std::mutex mutex;
    std::shared_ptr<IDocumentStore> store;
    std::shared_ptr<IGuestSignIn> signIn;
};

Backends& Current() { return EngineContext::Current().Get<Backends>(); }

std::shared_ptr<IDocumentStore> StoreLocked(Backends& b) {
    if (!b.store) b.store = CloudBackends::CreateStore(CloudDatabaseSettings::Load());
    return b.store;
}

} // namespace

std::shared_ptr<IDocumentStore> CloudBackends::CreateStore(const CloudDatabaseSettings& settings) {
    if (settings.databaseUrl.empty()) return std::make_shared<SqliteDocumentStore>();
    // The connection strings hold passwords: they are never logged.
    Log::Info("Player store: the shared PostgreSQL database");
    return std::make_shared<PostgresDocumentStore>(settings.databaseUrl, settings.migrationUrl);
}

std::shared_ptr<IDocumentStore> CloudBackends::Store() {
    Backends& b = Current();
    std::lock_guard lock(b.mutex);
    return StoreLocked(b);
}

std::shared_ptr<IGuestSignIn> CloudBackends::SignIn() {
    Backends& b = Current();
    std::lock_guard lock(b.mutex);
    if (!b.signIn) b.signIn = std::make_shared<GuestSignIn>(StoreLocked(b));
    return b.signIn;
}

void CloudBackends::SetStore(std::shared_ptr<IDocumentStore> store) {
    Backends& b = Current();
    std::lock_guard lock(b.mutex);
    b.store = std::move(store);
}

void CloudBackends::SetSignIn(std::shared_ptr<IGuestSignIn> signIn) {
    Backends& b = Current();
    std::lock_guard lock(b.mutex);
    b.signIn = std::move(signIn);
}

} // namespace Engine
