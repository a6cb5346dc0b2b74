#pragma once
// One ad object of the local ad backend: loading succeeds (or fails, on the backend's command),
// showing opens a LocalAdPanel, and every event is delivered on the backend's ad thread.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/cloud/AdEventThread.h"
#include "engine/cloud/IAdUnit.h"
#include "engine/core/Object.h"

namespace Engine {

class LocalAdPanel;

class LocalAdUnit : public IAdUnit {
public:
    static constexpr const char* NetworkName = "LocalNetwork";

    // What the backend's commands change for all of its ads.
    struct Controls {
        float videoSeconds = 5.0f;
        std::atomic<bool> failLoads{false};
        std::atomic<bool> failShows{false};
        // The service's impression handler (data text, all data), called after each display.
        std::mutex impressionMutex;
        std::function<void(const std::string&, const std::string&)> onImpression;
    };

    LocalAdUnit(AdFormat format, std::string adUnitId, std::shared_ptr<AdEventThread> thread, std::shared_ptr<Controls> controls);
    ~LocalAdUnit() override;

    AdFormat Format() const override { return format; }
    const std::string& AdUnitId() const override { return adUnitId; }
    void SetListener(Listener listener) override;
    void Load() override;
    bool IsReady() const override { return state->ready.load(); }
    void Show() override;
    void Destroy() override;

    AdInfo Info() const;
    LocalAdPanel* Panel() const;

private:
    struct State {
        std::mutex mutex;
        Listener listener;
        std::atomic<bool> ready{false};
        std::atomic<bool> destroyed{false};
    };
    // Delivers on the ad thread unless the ad was destroyed meanwhile; holds no pointer to the
    // ad itself, so a panel that outlives its ad object reports nothing harmful.
    template <class F>
    static void Emit(const std::shared_ptr<AdEventThread>& thread, const std::shared_ptr<State>& state, F&& deliver);

    AdFormat format;
    std::string adUnitId;
    std::shared_ptr<AdEventThread> thread;
    std::shared_ptr<Controls> controls;
    std::shared_ptr<State> state = std::make_shared<State>();
    Handle<LocalAdPanel> panel;
};

} // namespace Engine
