#include "game/online/CloudAuthProvider.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/tasks/Cancellation.h"
#include "engine/cloud/CloudBackends.h"

namespace Quellor::Game {

CloudAuthProvider::CloudAuthProvider() : CloudAuthProvider(Engine::CloudBackends::SignIn()) {}

CloudAuthProvider::CloudAuthProvider(std::shared_ptr<Engine::IGuestSignIn> auth) : auth(std::move(auth)) {}

Engine::Task<> CloudAuthProvider::LoginAsGuest() {
    // Keeps the backend alive while the sign-in runs, whatever happens to this provider.
    const std::shared_ptr<Engine::IGuestSignIn> signIn = auth;
    try {
        const Engine::GuestSignInResult result = co_await signIn->SignInAsGuest();
        if (result.Ok()) {
            // Guests have no display name.
            Engine::Log::Info("User signed in successfully:  (" + result.userId + ")");
            onAuthStateChanged.Raise();
        } else if (result.status == Engine::StoreStatus::Refused) {
            Engine::Log::Error("SignInAnonymouslyAsync was canceled.");
        } else {
            Engine::Log::Info("LoginAsGuest: " + result.error);
        }
    } catch (const Engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        Engine::Log::Info(std::string("LoginAsGuest: ") + e.what());
    }
}

std::optional<std::string> CloudAuthProvider::GetUserId() const {
    const std::optional<Engine::GuestAccount> account = auth->CurrentAccount();
    if (!account) return std::nullopt;
    return account->userId;
}

bool CloudAuthProvider::IsAuthenticated() const { return auth->CurrentAccount().has_value(); }

} // namespace Quellor::Game
