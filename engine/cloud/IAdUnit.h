#pragma once
// One ad object of an ad service, for one ad unit: it loads an ad, says whether one is ready and
// shows it. Its events arrive on the ad service's own thread, never on the main thread, so a
// listener must hand them over before touching game state.
#include <functional>
#include <string>

#include "engine/cloud/AdFormat.h"
#include "engine/cloud/AdInfo.h"

namespace Engine {

class IAdUnit {
public:
    struct Listener {
        std::function<void(const AdInfo&)> loaded;
        std::function<void(const std::string& error)> loadFailed;
        std::function<void(const AdInfo&)> displayed;
        std::function<void(const std::string& error, const AdInfo&)> displayFailed;
        // Rewarded ads only: the player watched to the end.
        std::function<void(const AdInfo&, const std::string& reward)> rewarded;
        std::function<void(const AdInfo&)> clicked;
        std::function<void(const AdInfo&)> closed;
        std::function<void(const AdInfo&)> infoChanged;
    };

    virtual ~IAdUnit() = default;

    virtual AdFormat Format() const = 0;
    virtual const std::string& AdUnitId() const = 0;
    // Replaces the listener; an empty one stops every later event.
    virtual void SetListener(Listener listener) = 0;
    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    // Main thread only. Without a ready ad the display fails (reported as an event).
    virtual void Show() = 0;
    // Drops the ad; no event follows.
    virtual void Destroy() = 0;
};

} // namespace Engine
