#pragma once
// Anonymous sign-in: the first sign-in makes a guest account on this device and registers it
// with the player store; later ones return the same user, also after a restart.
#include <optional>
#include <string>

#include "engine/cloud/GuestAccount.h"
#include "engine/cloud/StoreStatus.h"
#include "engine/tasks/Task.h"

namespace Engine {

struct GuestSignInResult {
    StoreStatus status = StoreStatus::Failed; // Ok when signed in
    std::string userId;                       // set when Ok
    std::string error;                        // why not, when not Ok
    bool Ok() const { return status == StoreStatus::Ok; }
};

class IGuestSignIn {
public:
    virtual ~IGuestSignIn() = default;
    // Completes on the main thread and never throws; calls that overlap share one request.
    virtual Task<GuestSignInResult> SignInAsGuest() = 0;
    // The account kept on this device (also one from an earlier run), once it is known.
    virtual std::optional<GuestAccount> CurrentAccount() const = 0;
};

} // namespace Engine
