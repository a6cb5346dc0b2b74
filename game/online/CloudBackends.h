#pragma once
// The running application's player store and guest sign-in, shared by the sign-in and database
// providers: a write is made as the signed-in guest. The embedded store is made on first use.
#include <memory>

#include "engine/cloud/IDocumentStore.h"
#include "engine/cloud/IGuestSignIn.h"

namespace Quellor::Game {

class CloudBackends {
public:
    static std::shared_ptr<Engine::IDocumentStore> Store();
    static std::shared_ptr<Engine::IGuestSignIn> SignIn();
    // Replace the backends (a test's store); a new store also gets a new sign-in over it.
    static void SetStore(std::shared_ptr<Engine::IDocumentStore> store);
    static void SetSignIn(std::shared_ptr<Engine::IGuestSignIn> signIn);
};

} // namespace Quellor::Game
