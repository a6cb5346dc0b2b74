// Gesture events from the real input path: scripted touches through the input stage and the
// touch source's finger updates.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/InputService/IInputService.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/BaseScripts/Support/BaseServicesFixture.h"

namespace {

using namespace Tovane::BaseServices;
using InputServices::InputType;
using Lines = std::vector<std::string>;

const char* Name(InputType type) {
    switch (type) {
    case InputType::Down: return "Down";
    case InputType::Tap: return "Tap";
    case InputType::Drag: return "Drag";
    case InputType::Swipe: return "Swipe";
    case InputType::Pinch: return "Pinch";
    case InputType::Up: return "Up";
    }
    // Reached only by a value outside the enumerators above. With no default case, compilers can
    // warn when a new enumerator is not handled.
    return "?";
}

// Feeds scripted touches through a real input stage and writes the gestures the input service
// raises into a journal, one line per event in order of arrival. A body scripts touches frame by
// frame, calls Play, then examines the journal.
class InputServiceTest : public TestSupport::BaseServicesFixture {
protected:
    void SetUp() override {
        BaseServicesFixture::SetUp();
        Engine::Screen::SetSize(400, 800);
        Engine::Screen::SetDpi(200); // one scaled unit per pixel
        StartServices();
        input = std::make_unique<Engine::InputSystem>(&source);
        received = TovaneServices::InputService()->OnInputReceived().Subscribe(
            [this](InputType type, const std::vector<Engine::Vector3>& points) {
                std::string line = Name(type);
                // The cast drops fractions, so a finger at 100.75 is written as 100.
                for (const auto& p : points) line += " " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
                journal.push_back(line);
            });
    }
    void TearDown() override {
        // The input stage goes before the base fixture takes down the rest.
        input.reset();
        BaseServicesFixture::TearDown();
    }
    // Drains what is scripted, frame by frame.
    void Play() {
        // The cap of 20 frames ends the loop even if the source does not run empty. The two extra
        // frames let through gestures that follow the last touch.
        for (int i = 0; i < 20 && !source.Idle(); ++i) StepFrames(1);
        StepFrames(2);
    }

    // Declared before input, which is given its address: members are destroyed in reverse order,
    // so the source outlives its reader.
    Engine::ScriptedInputSource source;
    std::unique_ptr<Engine::InputSystem> input;
    Engine::Subscription received;
    Lines journal;
};

TEST_F(InputServiceTest, AQuickReleaseRaisesUpBeforeTap) {
    source.Touch(0, {100, 100});
    source.NextFrame();
    source.Release(0);
    Play();
    EXPECT_EQ(journal, (Lines{"Down 100,100", "Up 100,100", "Tap 100,100"}));
}

TEST_F(InputServiceTest, DragsListTheCurrentPointFirstAndSwipesTheStart) {
    source.Touch(0, {100, 100});
    source.NextFrame();
    source.Move(0, {140, 100});
    source.NextFrame();
    source.Move(0, {180, 100});
    source.NextFrame();
    // The release yields three lines: Up, a Swipe listing start then end, and one more Drag at the
    // last point, after the Swipe.
    source.Release(0);
    Play();
    EXPECT_EQ(journal, (Lines{"Down 100,100", "Drag 140,100 100,100", "Drag 180,100 100,100", "Up 180,100",
                              "Swipe 100,100 180,100", "Drag 180,100 100,100"}));
}

TEST_F(InputServiceTest, DragNeedsMoreThanHalfAScaledUnit) {
    struct Case {
        float move;
        bool drags;
    };
    // Both steps are exact in binary floating point, so 0.5 tests the limit itself: 100.5 - 100 is
    // exactly half a unit and must not drag.
    for (const Case& c : {Case{0.5f, false}, Case{0.75f, true}}) {
        journal.clear();
        source.Touch(0, {100, 100});
        source.NextFrame();
        source.Move(0, {100 + c.move, 100});
        source.NextFrame(20);
        source.Release(0);
        Play();
        // Just the start of the line is compared, because a move from 100 to 100.75 prints the
        // same whole numbers for both points.
        const bool dragged = std::any_of(journal.begin(), journal.end(), [](const std::string& l) { return l.rfind("Drag", 0) == 0; });
        EXPECT_EQ(dragged, c.drags) << "moved " << c.move;
    }
}

TEST_F(InputServiceTest, TwoFingersNeverDrag) {
    source.Touch(0, {100, 100});
    source.Touch(1, {300, 100});
    source.NextFrame();
    // 60 pixels would be a drag for one finger; with a second one down it is not, while Down and
    // Up still come once per finger.
    source.Move(0, {160, 100});
    source.NextFrame();
    source.Release(0);
    source.Release(1);
    Play();
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](const std::string& l) { return l.rfind("Drag", 0) == 0; }), 0);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](const std::string& l) { return l.rfind("Down", 0) == 0; }), 2);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](const std::string& l) { return l.rfind("Up", 0) == 0; }), 2);
}

TEST_F(InputServiceTest, AFingerThatStartsOnTheInterfaceRaisesNothing) {
    auto& canvasObject = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    canvasObject.AddComponent<Engine::Canvas>();
    Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    auto& button = Engine::GameObject::Create<Engine::RectTransform>("Button", &canvasObject.transform());
    auto* rect = Engine::RectTransform::Of(button);
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetSizeDelta({100, 100});
    rect->SetAnchoredPosition({100, 100});
    button.AddComponent<Engine::Image>();

    source.Touch(0, {100, 100}); // on the button
    // Seven moves, x from 120 to 300 in steps of 30, take the finger away from the button over
    // several frames. Where the touch began decides, not where it is now.
    for (int x = 120; x <= 300; x += 30) {
        source.NextFrame();
        source.Move(0, {static_cast<float>(x), 400}); // out onto the board
    }
    source.NextFrame();
    source.Release(0);
    Play();
    // The message after << is evaluated only on failure, when the journal holds a line, so front()
    // is not called on an empty list.
    EXPECT_TRUE(journal.empty()) << journal.front();
}

} // namespace
