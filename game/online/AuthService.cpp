#include "game/online/AuthService.h"

#include "engine/core/EngineContext.h"
#include "game/online/CloudAuthProvider.h"

namespace Quellor::Game {

namespace {

struct AuthHolder {
    std::shared_ptr<IAuthProvider> auth;
};

AuthHolder& Holder() { return Engine::EngineContext::Current().Get<AuthHolder>(); }

} // namespace

IAuthProvider& AuthService::Auth() {
    AuthHolder& holder = Holder();
    if (!holder.auth) holder.auth = std::make_shared<CloudAuthProvider>();
    return *holder.auth;
}

void AuthService::SetAuth(std::shared_ptr<IAuthProvider> provider) { Holder().auth = std::move(provider); }

void AuthService::LoginIfNotLoggedIn() {
    if (Auth().IsAuthenticated()) return;
    Auth().LoginAsGuest().Forget();
}

void AuthService::Awake() {
    RegisterInvokable("LoginIfNotLoggedIn", [this] { LoginIfNotLoggedIn(); });
    InvokeRepeating("LoginIfNotLoggedIn", RetrySeconds, RetrySeconds);
}

} // namespace Quellor::Game
