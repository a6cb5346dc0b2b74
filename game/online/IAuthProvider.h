#pragma once
// The anonymous sign-in: the signed-in user's id keys the player's cloud profile. No operation
// fails to its caller; the outcome shows in OnAuthStateChanged and IsAuthenticated.
#include <optional>
#include <string>

#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace Quellor::Game {

class IAuthProvider {
public:
    using AuthStateChangedHandler = Engine::Event<>;

    virtual ~IAuthProvider() = default;
    // Raised at the end of each successful LoginAsGuest only, on the main thread.
    virtual AuthStateChangedHandler& OnAuthStateChanged() = 0;
    // Always completes normally; a failure is a log line.
    virtual Engine::Task<> LoginAsGuest() = 0;
    // Null when there is no current user.
    virtual std::optional<std::string> GetUserId() const = 0;
    // True with a current user, also one kept from an earlier run of the game.
    virtual bool IsAuthenticated() const = 0;
};

} // namespace Quellor::Game
