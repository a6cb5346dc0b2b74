#pragma once
// The local ad backend's "video": a full-screen panel above everything with a countdown. The
// player watches it to the end or closes it; a rewarded video reports its reward when the
// countdown ends. Built in code on a canvas of its own; runs on the unscaled clock.
#include <functional>
#include <string>

#include "engine/cloud/AdFormat.h"
#include "engine/core/Component.h"

namespace Engine {

class Button;
class Text;

class LocalAdPanel : public Component {
public:
    static constexpr int SortingOrder = 5000;

    // The panel under a new root object of the active scene; `watched` runs when the countdown
    // ends, `closed` when the player closes it (the panel is destroyed then).
    static LocalAdPanel& Open(AdFormat format, float seconds, std::function<void()> watched, std::function<void()> closed);

    Handle<Text> countdownText;
    Handle<Button> closeButton;

    float Remaining() const { return remaining; }
    bool Watched() const { return watched; }
    void Close();

    void Update() override;

private:
    void RefreshCountdown();

    AdFormat format = AdFormat::Rewarded;
    float remaining = 0;
    bool watched = false;
    bool closing = false;
    std::function<void()> onWatched;
    std::function<void()> onClosed;
};

} // namespace Engine
