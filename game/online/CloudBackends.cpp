#include "game/online/CloudBackends.h"

#include "engine/cloud/GuestSignIn.h"
#include "engine/cloud/SqliteDocumentStore.h"
#include "engine/core/EngineContext.h"

namespace Quellor::Game {

namespace {

struct Backends {
    std::shared_ptr<Engine::IDocumentStore> store;
    std::shared_ptr<Engine::IGuestSignIn> signIn;
};

Backends& State() { return Engine::EngineContext::Current().Get<Backends>(); }

} // namespace

std::shared_ptr<Engine::IDocumentStore> CloudBackends::Store() {
    Backends& state = State();
    if (!state.store) state.store = std::make_shared<Engine::SqliteDocumentStore>();
    return state.store;
}

std::shared_ptr<Engine::IGuestSignIn> CloudBackends::SignIn() {
    Backends& state = State();
    if (!state.signIn) state.signIn = std::make_shared<Engine::GuestSignIn>(Store());
    return state.signIn;
}

void CloudBackends::SetStore(std::shared_ptr<Engine::IDocumentStore> store) {
    Backends& state = State();
    state.store = std::move(store);
    state.signIn.reset();
}

void CloudBackends::SetSignIn(std::shared_ptr<Engine::IGuestSignIn> signIn) { State().signIn = std::move(signIn); }

} // namespace Quellor::Game
