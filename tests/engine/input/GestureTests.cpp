#include <string>
#include <vector>

#include "engine/input/Gestures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/input/InputFixture.h"

using namespace Engine;

namespace {

// Records finger events as "Event index" lines, plus what the release said.
class GestureTest : public InputTest::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        subs += Gestures::OnFingerDown().Subscribe([this](const Finger& f) { log.push_back("down " + std::to_string(f.Index)); });
        subs += Gestures::OnFingerTap().Subscribe([this](const Finger& f) {
            log.push_back("tap " + std::to_string(f.Index) + " x" + std::to_string(f.TapCount));
        });
        subs += Gestures::OnFingerSwipe().Subscribe([this](const Finger& f) { log.push_back("swipe " + std::to_string(f.Index)); });
        subs += Gestures::OnFingerUp().Subscribe([this](const Finger& f) {
            log.push_back("up " + std::to_string(f.Index) + (f.Old ? " old" : ""));
            last = f;
        });
        subs += Gestures::OnFingerUpdate().Subscribe([this](const Finger&) { ++updates; });
        subs += Gestures::OnGesture().Subscribe([this](const std::vector<const Finger*>& fs) { gestureSizes.push_back(static_cast<int>(fs.size())); });
    }
    // Finger 0 down at `from`, then at `from + offset` one frame after another, then released.
    void Stroke(Vector2 from, const std::vector<Vector2>& offsets) {
        source.Touch(0, from);
        for (Vector2 o : offsets) {
            source.NextFrame();
            source.Move(0, from + o);
        }
        source.NextFrame();
        source.Release(0);
        StepFrames(static_cast<int>(offsets.size()) + 3);
    }
    // Still for `still` frames, then moving evenly by `move` over `frames` frames.
    static std::vector<Vector2> Path(int still, Vector2 move, int frames) {
        std::vector<Vector2> out(static_cast<std::size_t>(still), Vector2::Zero());
        for (int i = 1; i <= frames; ++i) out.push_back(move * (static_cast<float>(i) / static_cast<float>(frames)));
        return out;
    }

    SubscriptionSet subs;
    std::vector<std::string> log;
    std::vector<int> gestureSizes;
    int updates = 0;
    Finger last;
};

using Lines = std::vector<std::string>;

TEST_F(GestureTest, TapSwipeAndHoldAreToldApart) {
    // The screen is 400 wide: the swipe threshold is 20 px; frames are 1/60 s.
    EXPECT_NEAR(Gestures::SwipeThresholdPixels(), 20, 1e-4f);
    struct Case {
        const char* name;
        std::vector<Vector2> path;
        Lines events;
    };
    const Case cases[] = {
        {"quick tap", {}, {"down 0", "tap 0 x1", "up 0"}},
        {"tap with a small wobble", Path(2, {12, 5}, 3), {"down 0", "tap 0 x1", "up 0"}},
        {"quick stroke", Path(0, {100, 0}, 4), {"down 0", "swipe 0", "up 0"}},
        {"held, then flicked", Path(30, {0, 80}, 3), {"down 0", "swipe 0", "up 0 old"}},
        {"held still", Path(30, {0, 0}, 0), {"down 0", "up 0 old"}},
        {"slow drag", Path(0, {100, 0}, 120), {"down 0", "up 0 old"}},
        // Too far for a tap, back where it started for a swipe.
        {"out and back", {{30, 0}, {0, 0}}, {"down 0", "up 0"}},
    };
    for (const auto& c : cases) {
        log.clear();
        StepSeconds(1); // no run of taps carries over
        Stroke({100, 100}, c.path);
        EXPECT_EQ(log, c.events) << c.name;
    }
    EXPECT_TRUE(Gestures::Fingers().empty());
}

TEST_F(GestureTest, QuickTapsInARowCountUp) {
    for (int i = 0; i < 3; ++i) {
        source.Touch(0, {100 + 3.0f * static_cast<float>(i), 100});
        source.NextFrame();
        source.Release(0);
        source.NextFrame(4);
    }
    source.NextFrame(30);
    source.Touch(0, {100, 100});
    source.NextFrame();
    source.Release(0);
    StepFrames(60);
    EXPECT_EQ(log, (Lines{"down 0", "tap 0 x1", "up 0", "down 0", "tap 0 x2", "up 0", "down 0", "tap 0 x3", "up 0", "down 0",
                          "tap 0 x1", "up 0"}));
}

TEST_F(GestureTest, FingersTrackDeltasGuiAndEachOther) {
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    auto& canvas = GameObject::Create<RectTransform>("Canvas").AddComponent<Canvas>();
    auto& panel = *RectTransform::Of(GameObject::Create<RectTransform>("panel", &canvas.transform()));
    panel.SetSizeDelta({100, 100});
    panel.gameObject().AddComponent<Image>();
    Screen::SetDpi(400); // twice the reference: scaled deltas are half

    source.Touch(0, {200, 400}); // on the panel
    source.Touch(1, {20, 20});
    source.NextFrame();
    source.Move(0, {200, 300});
    source.Move(1, {40, 20});
    StepFrames(1);
    ASSERT_EQ(Gestures::Fingers().size(), 2u);
    EXPECT_EQ(log, (Lines{"down 0", "down 1"}));
    StepFrames(1);
    const Finger& a = Gestures::Fingers()[0];
    const Finger& b = Gestures::Fingers()[1];
    EXPECT_TRUE(a.StartedOverGui);
    EXPECT_FALSE(a.IsOverGui);
    EXPECT_FALSE(b.StartedOverGui);
    EXPECT_EQ(a.ScreenDelta, Vector2(0, -100));
    EXPECT_EQ(a.ScaledDelta, Vector2(0, -50));
    EXPECT_EQ(b.LastScreenPosition, Vector2(20, 20));
    EXPECT_EQ(b.StartScreenPosition, Vector2(20, 20));
    EXPECT_NEAR(a.Age, 1.0f / 60, 1e-5f);
    EXPECT_EQ(a.GetSnapshotScreenDelta(10), Vector2(0, -100));
    EXPECT_EQ(gestureSizes, (std::vector<int>{2, 2}));
    EXPECT_EQ(updates, 4);

    source.Release(0);
    source.Release(1);
    StepFrames(2);
    EXPECT_EQ(gestureSizes.size(), 3u) << "the release frame still has both fingers, then none";

    // The mouse button is a finger too, with index -1.
    log.clear();
    source.Click({300, 300});
    StepFrames(3);
    EXPECT_EQ(log, (Lines{"down -1", "tap -1 x1", "up -1"}));
}

} // namespace
