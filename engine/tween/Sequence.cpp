#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace Engine {

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> sequenceCore)
    : TweenOptions<Sequence>(std::shared_ptr<detail::TweenCore>(std::move(sequenceCore))) {}

detail::SequenceCore* Sequence::Timeline() const { return static_cast<detail::SequenceCore*>(core.get()); }

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (core) Timeline()->Append(tween.core);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (core) Timeline()->Join(tween.core);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const TweenHandle& tween) {
    if (core) Timeline()->Insert(atPosition, tween.core);
    return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& tween) {
    if (core) Timeline()->Prepend(tween.core);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core) Timeline()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (core) Timeline()->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (core) Timeline()->AppendCallback(detail::TweenCore::MakeCallback(std::move(callback)));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (core) Timeline()->InsertCallback(atPosition, detail::TweenCore::MakeCallback(std::move(callback)));
    return *this;
}

} // namespace Engine
