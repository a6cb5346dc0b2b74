#pragma once
// The current Application's player store and guest sign-in: made on first use from
// CloudDatabaseSettings (PostgreSQL when a client connection is set, else the SQLite file),
// or whatever a test installs.
#include <memory>

#include "engine/cloud/CloudDatabaseSettings.h"
#include "engine/cloud/IDocumentStore.h"
#include "engine/cloud/IGuestSignIn.h"

namespace Engine {

class CloudBackends {
public:
    static std::shared_ptr<IDocumentStore> Store();
    static std::shared_ptr<IGuestSignIn> SignIn();
    // Null makes the next use build the default again.
    static void SetStore(std::shared_ptr<IDocumentStore> store);
    static void SetSignIn(std::shared_ptr<IGuestSignIn> signIn);

    static std::shared_ptr<IDocumentStore> CreateStore(const CloudDatabaseSettings& settings);
};

} // namespace Engine
