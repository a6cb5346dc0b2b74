#include "engine/cloud/GuestSignIn.h"

#include "engine/cloud/GuestAccountFile.h"
#include "engine/core/Log.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace Engine {

struct GuestSignIn::State {
    std::shared_ptr<IDocumentStore> store;
    GuestAccountFile file;
    std::optional<GuestAccount> account; // set once registered
    std::optional<TaskCompletionSource<GuestSignInResult>> pending;
};

GuestSignIn::GuestSignIn(std::shared_ptr<IDocumentStore> store) : GuestSignIn(std::move(store), GuestAccountFile::DefaultPath()) {}

GuestSignIn::GuestSignIn(std::shared_ptr<IDocumentStore> store, std::string accountPath)
    : state(std::make_shared<State>(State{std::move(store), GuestAccountFile(std::move(accountPath)), {}, {}})) {
    // A registered account from an earlier run is the current user at once, as a restored session.
    std::string problem;
    if (auto kept = state->file.Load(&problem); kept && kept->registered) state->account = kept->account;
    if (!problem.empty()) Log::Warning("The guest account file " + state->file.Path() + " is unreadable: " + problem);
}

GuestSignIn::~GuestSignIn() = default;

std::optional<GuestAccount> GuestSignIn::CurrentAccount() const { return state->account; }

Task<GuestSignInResult> GuestSignIn::SignInAsGuest() {
    auto s = state;
    if (!s->pending) {
        s->pending.emplace();
        TaskCompletionSource<GuestSignInResult> source = *s->pending;
        Run(s).Forget();
        co_return co_await source.GetTask();
    }
    TaskCompletionSource<GuestSignInResult> shared = *s->pending;
    co_return co_await shared.GetTask();
}

Task<void> GuestSignIn::Run(std::shared_ptr<State> s) {
    GuestSignInResult result;
    try {
        const GuestAccountFile file = s->file;
        GuestAccountFile::Contents contents =
            co_await RunOnWorkerThread<GuestAccountFile::Contents>([file] { return file.LoadOrCreate(); });
        const StoreResult registration = co_await s->store->RegisterPlayer(contents.account);
        result.status = registration.status;
        result.error = registration.error;
        if (registration.Ok()) {
            if (!contents.registered) {
                contents.registered = true;
                co_await RunOnWorkerThread([file, contents] { file.Save(contents); });
            }
            s->account = contents.account;
            result.userId = contents.account.userId;
        }
    } catch (const std::exception& e) {
        result = {StoreStatus::Failed, {}, e.what()};
    }
    TaskCompletionSource<GuestSignInResult> source = *s->pending;
    s->pending.reset();
    source.TrySetResult(std::move(result));
}

} // namespace Engine
