#include <string>
#include <vector>

#include "tests/engine/input/InputFixture.h"

using namespace Engine;

namespace {

class InputPollingTest : public InputTest::InputFixture {
protected:
    // One frame's view of the first touch and the mouse, as Update would poll it.
    std::string Frame() {
        StepFrames(1);
        std::string s = std::to_string(Input::touchCount());
        if (Input::touchCount() > 0) {
            Touch t = Input::GetTouch(0);
            const char* phases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
            s += std::string(" ") + phases[static_cast<int>(t.phase)] + " d" + std::to_string(static_cast<int>(t.deltaPosition.x));
        }
        s += Input::GetMouseButtonDown(0) ? " down" : "";
        s += Input::GetMouseButton(0) ? " held" : "";
        s += Input::GetMouseButtonUp(0) ? " up" : "";
        return s;
    }
};

TEST_F(InputPollingTest, TouchPhasesLastOneFrameEach) {
    source.Touch(0, {100, 100});
    source.NextFrame();
    source.Move(0, {130, 100});
    source.NextFrame(2);
    source.Release(0);
    std::vector<std::string> frames;
    for (int i = 0; i < 6; ++i) frames.push_back(Frame());
    EXPECT_EQ(frames, (std::vector<std::string>{"1 Began d0 down held", "1 Moved d30 held", "1 Stationary d0 held",
                                                "1 Ended d0 up", "0", "0"}));
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 100, 0)) << "the first finger drove the mouse";
}

TEST_F(InputPollingTest, PressAndReleaseInOneFrameAreSeenInTwo) {
    source.Touch(3, {10, 10});
    source.Release(3);
    source.Key(KeyCode::Back);
    EXPECT_EQ(Frame(), "1 Began d0 down held");
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Back));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "back reads as escape";
    EXPECT_EQ(Frame(), "1 Ended d0 up");
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(Frame(), "0");
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));

    source.Click({50, 60}, 1);
    StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButtonUp(1));
    StepFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_EQ(Input::mousePosition(), Vector3(50, 60, 0));
    EXPECT_TRUE(Input::mousePresent());

    source.Type("h\xC3\xA9");
    StepFrames(1);
    EXPECT_EQ(Input::inputString(), "h\xC3\xA9");
    StepFrames(1);
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputPollingTest, MultiTouchAndMouseSimulationSettings) {
    Input::SetMultiTouchEnabled(false);
    source.Touch(0, {10, 10});
    source.Touch(1, {20, 20});
    source.NextFrame();
    source.Move(1, {40, 40});
    source.Release(1);
    StepFrames(2);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);

    Input::SetMultiTouchEnabled(true);
    source.Touch(1, {20, 20});
    StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).tapCount, 1);
    StepSeconds(1); // held: not a tap
    source.Release(0);
    source.Release(1);
    StepFrames(2);

    Input::SetSimulateMouseWithTouches(false);
    source.Touch(0, {10, 10});
    StepFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);

    // A quick second press at the same place counts as a second tap; one elsewhere does not.
    source.Release(0);
    source.NextFrame(3);
    source.Touch(0, {12, 10});
    StepFrames(5);
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
    source.Release(0);
    source.NextFrame(3);
    source.Touch(0, {200, 10});
    StepFrames(5);
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);

    Touch none = Input::GetTouch(5);
    EXPECT_EQ(none.fingerId, -1);
    EXPECT_TRUE(logs->Contains("out of range"));
}

} // namespace
