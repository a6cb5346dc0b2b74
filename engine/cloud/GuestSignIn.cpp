#include "engine/cloud/GuestSignIn.h"

#include <functional>

#include "engine/cloud/GuestAccountFile.h"
#include "engine/core/Log.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace Engine {

struct GuestSignIn::State {
    std::shared_ptr<IDocumentStore> store;
    GuestAccountFile file;
    std::optional<GuestAccount> account; // set once registered
    // The sign-in under way: every caller waits on `done` and copies `result`.
    struct Pending {
        TaskCompletionSource<void> done;
        std::shared_ptr<GuestSignInResult> result = std::make_shared<GuestSignInResult>();
    };
    std::optional<Pending> pending;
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
    const bool first = !s->pending;
    if (first) s->pending.emplace();
    const State::Pending pending = *s->pending;
    if (first) Run(s).Forget();
    co_await pending.done.GetTask();
    co_return *pending.result;
}

namespace {

// What the worker made of the account file; `error` set when it could not be read or written.
struct AccountStep {
    GuestAccountFile::Contents contents;
    std::string error;
};

AccountStep OnWorker(const std::function<GuestAccountFile::Contents()>& step) {
    AccountStep out;
    try {
        out.contents = step();
    } catch (const std::exception& e) {
        out.error = e.what();
    }
    return out;
}

} // namespace

Task<void> GuestSignIn::Run(std::shared_ptr<State> s) {
    // Work handed to a worker is a named local: GCC 12 destroys temporaries that own memory
    // twice when they sit inside a co_await expression.
    const GuestAccountFile file = s->file;
    std::function<AccountStep()> load = [file] { return OnWorker([&] { return file.LoadOrCreate(); }); };
    AccountStep loaded = co_await RunOnWorkerThread<AccountStep>(std::move(load));
    GuestSignInResult result{StoreStatus::Failed, {}, loaded.error};
    if (loaded.error.empty()) {
        const StoreResult registration = co_await s->store->RegisterPlayer(loaded.contents.account);
        result = {registration.status, {}, registration.error};
        if (registration.Ok() && !loaded.contents.registered) {
            GuestAccountFile::Contents contents = loaded.contents;
            contents.registered = true;
            std::function<AccountStep()> save = [file, contents] {
                return OnWorker([&] {
                    file.Save(contents);
                    return contents;
                });
            };
            const AccountStep saved = co_await RunOnWorkerThread<AccountStep>(std::move(save));
            if (!saved.error.empty()) result = {StoreStatus::Failed, {}, saved.error};
        }
        if (result.Ok()) {
            s->account = loaded.contents.account;
            result.userId = loaded.contents.account.userId;
        }
    }
    State::Pending pending = *s->pending;
    s->pending.reset();
    *pending.result = std::move(result);
    pending.done.TrySetResult();
}

} // namespace Engine
