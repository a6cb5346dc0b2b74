#pragma once
// A handle to a sequence: tweens, intervals and callbacks laid out on one timeline that plays,
// loops and eases as a whole. Tweens added belong to the sequence from then on (they are not
// updated on their own and their own controls are refused). Build it before it first plays.
#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace Engine {

namespace detail {
class SequenceCore;
}

class Sequence : public TweenOptions<Sequence> {
public:
    // An empty handle; DOTween::Sequence() makes a real one.
    Sequence() = default;
    // Engine-internal: wraps a new core (DOTween::Sequence uses it).
    explicit Sequence(std::shared_ptr<detail::SequenceCore> sequenceCore);

    // Adds at the end of the timeline.
    Sequence& Append(const TweenHandle& tween);
    // Adds at the same time as the previous addition (tween, interval or callback).
    Sequence& Join(const TweenHandle& tween);
    // Adds at `atPosition` seconds; the timeline grows to hold it.
    Sequence& Insert(float atPosition, const TweenHandle& tween);
    // Adds at the start, moving everything else later by the tween's length.
    Sequence& Prepend(const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    // Callbacks fire when the timeline passes their time (in both directions on Yoyo loops).
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

private:
    detail::SequenceCore* Timeline() const;
};

} // namespace Engine
