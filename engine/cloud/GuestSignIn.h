#pragma once
// The guest sign-in over the player store: the first sign-in makes the account and keeps it in
// the data folder before registering it; later ones (also after a restart) return the same user.
#include <memory>

#include "engine/cloud/IDocumentStore.h"
#include "engine/cloud/IGuestSignIn.h"

namespace Engine {

class GuestSignIn : public IGuestSignIn {
public:
    // The account file in the current persistent data folder.
    explicit GuestSignIn(std::shared_ptr<IDocumentStore> store);
    GuestSignIn(std::shared_ptr<IDocumentStore> store, std::string accountPath);
    ~GuestSignIn() override;

    Task<GuestSignInResult> SignInAsGuest() override;
    std::optional<GuestAccount> CurrentAccount() const override;

private:
    struct State;
    static Task<void> Run(std::shared_ptr<State> state);
    std::shared_ptr<State> state; // shared with a sign-in still under way
};

} // namespace Engine
