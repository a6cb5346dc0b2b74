#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine::detail {

SequenceCore::SequenceCore(std::shared_ptr<TweenContext> tweenContext) : TweenCore(std::move(tweenContext)) {
    // A sequence's ease warps its whole timeline, so it is linear unless asked.
    defaultEase = ease = Ease::Linear;
}

bool SequenceCore::CanChange() const {
    if (!Usable()) return false;
    if (locked || startupDone || nested) {
        Log::Warning("Sequence: a Sequence cannot change once it has started or is inside another");
        return false;
    }
    return true;
}

bool SequenceCore::CanTake(const std::shared_ptr<TweenCore>& tween) const {
    if (!tween || tween.get() == this || !tween->Usable() || tween->nested) {
        Log::Warning("Sequence: cannot add a tween that is killed, already in a Sequence, or this Sequence");
        return false;
    }
    return true;
}

double SequenceCore::SpanOf(const TweenCore& tween) {
    return tween.delay + tween.duration * std::max(tween.loops, 1);
}

void SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!CanChange() || !CanTake(tween)) return;
    at = std::max(0.0, at);
    if (tween->loops < 0) {
        Log::Warning("Sequence: a tween with endless loops plays once inside a Sequence");
        tween->loops = tween->loopsSetting = 1;
    }
    const double end = at + SpanOf(*tween);
    Item item;
    // The tween's delay becomes the gap before it on the timeline.
    item.start = at + tween->delay;
    item.span = tween->FullDuration();
    item.tween = tween;
    tween->delay = 0;
    tween->delayDone = true;
    tween->nested = true;
    tween->parent = this;
    tween->playing = true;
    items.push_back(std::move(item));
    duration = std::max(duration, end);
    lastInsert = at;
}

void SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) { Insert(duration, tween); }

void SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) { Insert(lastInsert, tween); }

void SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
    if (!CanChange() || !CanTake(tween)) return;
    if (tween->loops < 0) {
        Log::Warning("Sequence: a tween with endless loops plays once inside a Sequence");
        tween->loops = tween->loopsSetting = 1;
    }
    Shift(SpanOf(*tween));
    Insert(0, tween);
}

void SequenceCore::AppendInterval(double seconds) {
    if (!CanChange()) return;
    lastInsert = duration;
    duration += std::max(0.0, seconds);
}

void SequenceCore::PrependInterval(double seconds) {
    if (!CanChange()) return;
    Shift(std::max(0.0, seconds));
    lastInsert = 0;
}

void SequenceCore::InsertCallback(double at, Callback callback) {
    if (!CanChange() || !callback) return;
    Item item;
    item.start = std::max(0.0, at);
    item.callback = std::move(callback);
    duration = std::max(duration, item.start);
    lastInsert = item.start;
    items.push_back(std::move(item));
}

void SequenceCore::AppendCallback(Callback callback) { InsertCallback(duration, std::move(callback)); }

void SequenceCore::Shift(double seconds) {
    for (auto& item : items) item.start += seconds;
    duration += seconds;
}

bool SequenceCore::Startup() {
    locked = true;
    return true;
}

double SequenceCore::TimelineAt(int loop, double local) const {
    if (duration <= 0) return 0;
    double u = local / duration;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) u = 1.0 - u;
    if (ease == Ease::Linear && !curve) return u * duration;
    return static_cast<double>(EaseAt(static_cast<float>(u))) * duration;
}

bool SequenceCore::Render(int prevLoop, int newLoop, double newLocal, GotoMode mode) {
    const unsigned e = epoch;
    const double to = TimelineAt(newLoop, newLocal);
    if (mode == GotoMode::Silent || newLoop <= prevLoop) return Play(cursor, to, mode, e);
    // A played step across loop ends: finish this loop, then run each new one from its start.
    if (!Play(cursor, TimelineAt(prevLoop, duration), mode, e)) return false;
    for (int loop = prevLoop + 1; loop <= newLoop; ++loop) {
        if (loopType != LoopType::Yoyo && !Play(cursor, 0, GotoMode::Silent, e)) return false;
        if (!Play(cursor, loop == newLoop ? to : TimelineAt(loop, duration), mode, e)) return false;
    }
    return true;
}

bool SequenceCore::Play(double from, double to, GotoMode mode, unsigned e) {
    const bool forward = to >= from;
    const bool includeFrom = !cursorHandled;
    if (forward) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (!Visit(items[i], from, to, forward, includeFrom, mode, e)) return false;
    } else {
        for (std::size_t i = items.size(); i-- > 0;)
            if (!Visit(items[i], from, to, forward, includeFrom, mode, e)) return false;
    }
    cursor = to;
    // A silent jump fires nothing, so the callbacks where it lands are still due.
    cursorHandled = mode == GotoMode::Update;
    return true;
}

bool SequenceCore::Visit(Item& item, double from, double to, bool forward, bool includeFrom, GotoMode mode,
                         unsigned e) {
    if (item.callback) {
        if (mode != GotoMode::Update) return true;
        const double at = item.start;
        const bool passed = forward ? (at > from || (at == from && includeFrom)) && at <= to
                                    : (at < from || (at == from && includeFrom)) && at >= to;
        if (!passed) return true;
        return Fire(item.callback, "Callback") && epoch == e;
    }
    TweenCore& tween = *item.tween;
    // Not reached yet: it keeps its hands off its target.
    if (!tween.rendered && std::max(from, to) < item.start) return true;
    const double local = std::clamp(to - item.start, 0.0, item.span);
    if (tween.rendered && local == tween.position) return true;
    if (!tween.GuardsAlive()) {
        Root().targetLost = true;
        return false;
    }
    if (!tween.GotoPosition(local, mode)) return false;
    return epoch == e && active;
}

void SequenceCore::EndNested(bool quietly) {
    for (auto& item : items) {
        if (!item.tween) continue;
        if (quietly) item.tween->EndQuietly();
        else item.tween->KillNow();
    }
}

void SequenceCore::Dispose() {
    for (auto& item : items)
        if (item.tween) item.tween->Dispose();
    items.clear();
    TweenCore::Dispose();
}

} // namespace Engine::detail
