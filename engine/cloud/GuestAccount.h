#pragma once
// A guest player's identity: the user id (28 letters and digits) and the random secret that
// proves it. The secret leaves the device only to be checked by the player store; never log it.
#include <string>

namespace Engine {

struct GuestAccount {
    std::string userId;
    std::string secret;
};

} // namespace Engine
