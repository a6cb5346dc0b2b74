#pragma once
// The guest sign-in of the cloud backends behind IAuthProvider. The backends' own account
// changes are not passed on: OnAuthStateChanged follows this provider's successful sign-ins only.
#include <memory>

#include "engine/cloud/IGuestSignIn.h"
#include "game/online/IAuthProvider.h"

namespace Quellor::Game {

class CloudAuthProvider : public IAuthProvider {
public:
    // Over the running application's backends.
    CloudAuthProvider();
    explicit CloudAuthProvider(std::shared_ptr<Engine::IGuestSignIn> auth);

    AuthStateChangedHandler& OnAuthStateChanged() override { return onAuthStateChanged; }
    Engine::Task<> LoginAsGuest() override;
    std::optional<std::string> GetUserId() const override;
    bool IsAuthenticated() const override;

private:
    std::shared_ptr<Engine::IGuestSignIn> auth;
    AuthStateChangedHandler onAuthStateChanged;
};

} // namespace Quellor::Game
