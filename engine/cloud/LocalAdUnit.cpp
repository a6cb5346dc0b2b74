#include "engine/cloud/LocalAdUnit.h"

#include "engine/cloud/LocalAdPanel.h"
#include "engine/core/World.h"

namespace Engine {

LocalAdUnit::LocalAdUnit(AdFormat format_, std::string adUnitId_, std::shared_ptr<AdEventThread> thread_,
                         std::shared_ptr<Controls> controls_)
    : format(format_), adUnitId(std::move(adUnitId_)), thread(std::move(thread_)), controls(std::move(controls_)) {}

LocalAdUnit::~LocalAdUnit() { state->destroyed = true; }

template <class F>
void LocalAdUnit::Emit(const std::shared_ptr<AdEventThread>& thread, const std::shared_ptr<State>& state, F&& deliver) {
    thread->Post([state, deliver = std::forward<F>(deliver)] {
        if (state->destroyed) return;
        Listener listener;
        {
            std::lock_guard lock(state->mutex);
            listener = state->listener;
        }
        deliver(listener);
    });
}

void LocalAdUnit::SetListener(Listener listener) {
    std::lock_guard lock(state->mutex);
    state->listener = std::move(listener);
}

AdInfo LocalAdUnit::Info() const {
    AdInfo info;
    info.adNetwork = NetworkName;
    info.adUnitId = adUnitId;
    info.instanceName = format == AdFormat::Rewarded ? "Rewarded Video" : "Interstitial";
    info.revenue = 0.0;
    return info;
}

LocalAdPanel* LocalAdUnit::Panel() const { return panel.Get(); }

void LocalAdUnit::Load() {
    const bool fail = controls->failLoads.load();
    const AdInfo info = Info();
    thread->Post([state = state, fail, info] {
        if (state->destroyed) return;
        if (!fail) state->ready = true;
        Listener listener;
        {
            std::lock_guard lock(state->mutex);
            listener = state->listener;
        }
        if (fail) {
            if (listener.loadFailed) listener.loadFailed("{code: 204, message: no fill}");
        } else if (listener.loaded) {
            listener.loaded(info);
        }
    });
}

void LocalAdUnit::Show() {
    const AdInfo info = Info();
    if (!state->ready || controls->failShows.load() || panel) {
        const std::string error =
            !state->ready ? "{code: 509, message: no ad is ready}" : "{code: 510, message: display refused}";
        Emit(thread, state, [error, info](Listener& l) {
            if (l.displayFailed) l.displayFailed(error, info);
        });
        return;
    }
    state->ready = false;
    Emit(thread, state, [info, controls = controls](Listener& l) {
        if (l.displayed) l.displayed(info);
        std::function<void(const std::string&, const std::string&)> impression;
        {
            std::lock_guard lock(controls->impressionMutex);
            impression = controls->onImpression;
        }
        if (impression) impression(info.ToString(), info.ToString() + " {currency: USD, precision: estimated}");
    });
    const bool rewarded = format == AdFormat::Rewarded;
    auto watched = [thread = thread, state = state, info, rewarded] {
        if (!rewarded) return;
        Emit(thread, state, [info](Listener& l) {
            if (l.rewarded) l.rewarded(info, "{label: reward, amount: 1}");
        });
    };
    auto closed = [thread = thread, state = state, info] {
        Emit(thread, state, [info](Listener& l) {
            if (l.closed) l.closed(info);
        });
    };
    panel = &LocalAdPanel::Open(format, controls->videoSeconds, watched, closed);
}

void LocalAdUnit::Destroy() {
    state->destroyed = true;
    if (LocalAdPanel* open = panel.Get()) Engine::Destroy(&open->gameObject());
}

} // namespace Engine
