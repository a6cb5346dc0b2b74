#include "engine/tasks/Cancellation.h"

#include <algorithm>

namespace Engine {

int CancellationToken::Register(std::function<void()> callback) const {
    if (!state) return 0;
    if (state->cancelled) {
        callback();
        return 0;
    }
    int id = state->nextId++;
    state->callbacks.emplace_back(id, std::move(callback));
    return id;
}

void CancellationToken::Unregister(int id) const {
    if (!state || id == 0) return;
    auto& cbs = state->callbacks;
    cbs.erase(std::remove_if(cbs.begin(), cbs.end(), [id](auto& p) { return p.first == id; }), cbs.end());
}

void CancellationTokenSource::Cancel() {
    if (state->cancelled) return;
    state->cancelled = true;
    auto callbacks = std::move(state->callbacks);
    state->callbacks.clear();
    for (auto& [id, cb] : callbacks) cb();
}

std::shared_ptr<CancellationTokenSource> CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& tokens) {
    auto linked = std::make_shared<CancellationTokenSource>();
    std::weak_ptr<detail::CancellationState> weak = linked->state;
    for (const auto& t : tokens) {
        t.Register([weak] {
            if (auto s = weak.lock()) {
                CancellationTokenSource proxy;
                proxy.state = s;
                proxy.Cancel();
            }
        });
    }
    return linked;
}

} // namespace Engine
