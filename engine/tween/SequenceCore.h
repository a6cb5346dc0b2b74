#pragma once
// The timeline behind a Sequence: tweens and callbacks placed at times, played in order going
// forwards and in reverse order going backwards (Yoyo loops, jumps back). Loops rewind the held
// tweens. Engine-internal: game code uses the Sequence handle.
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine::detail {

class SequenceCore final : public TweenCore {
public:
    explicit SequenceCore(std::shared_ptr<TweenContext> tweenContext);

    // Each refuses (with a warning) once the sequence started or was nested, or for a tween
    // that is killed, already held by a sequence, or this sequence itself.
    void Insert(double at, const std::shared_ptr<TweenCore>& tween);
    void Append(const std::shared_ptr<TweenCore>& tween);
    void Join(const std::shared_ptr<TweenCore>& tween);
    void Prepend(const std::shared_ptr<TweenCore>& tween);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void InsertCallback(double at, Callback callback);
    void AppendCallback(Callback callback);

    void Dispose() override;

protected:
    bool Startup() override;
    bool Render(int prevLoop, int newLoop, double newLocal, GotoMode mode) override;
    void EndNested(bool quietly) override;

private:
    struct Item {
        double start = 0;
        double span = 0;
        std::shared_ptr<TweenCore> tween; // or
        Callback callback;
    };

    bool CanChange() const;
    bool CanTake(const std::shared_ptr<TweenCore>& tween) const;
    // Length of the time a tween takes in a sequence: its delay and all its loops.
    static double SpanOf(const TweenCore& tween);
    void Shift(double seconds);
    // Where `local` seconds into `loop` fall on the timeline (reversed on odd Yoyo loops, eased).
    double TimelineAt(int loop, double local) const;
    bool Play(double from, double to, GotoMode mode, unsigned e);
    bool Visit(Item& item, double from, double to, bool forward, bool includeFrom, GotoMode mode, unsigned e);

    std::vector<Item> items;
    double lastInsert = 0; // where Join places the next tween
    double cursor = 0;     // the timeline position last played to
    bool cursorHandled = false; // the callbacks at `cursor` already fired
    bool locked = false;
};

} // namespace Engine::detail
