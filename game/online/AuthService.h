#pragma once
// Holds the one sign-in provider and, while the component lives, retries the guest sign-in every
// 60 seconds of game time while nobody is signed in.
#include <memory>

#include "engine/core/Component.h"
#include "game/online/IAuthProvider.h"

namespace Quellor::Game {

class AuthService : public Engine::Component {
public:
    static constexpr float RetrySeconds = 60.0f;

    // The running application's provider, the cloud one made on first use.
    static IAuthProvider& Auth();
    // Replaces the provider (a test double); null makes a cloud one at the next use.
    static void SetAuth(std::shared_ptr<IAuthProvider> provider);

    // Starts a sign-in when nobody is signed in; otherwise nothing.
    void LoginIfNotLoggedIn();

    void Awake() override;
};

} // namespace Quellor::Game
