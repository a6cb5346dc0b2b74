#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/input/InputFixture.h"

using namespace Engine;

namespace {

// Scripted input -> input stage -> event system -> controls, on a 400x800 screen:
//   a scroll view (200x200 at the centre) whose content holds "listed", a button in a row;
//   "plain", a 200x100 button near the bottom, outside any scroll view.
class UIInputPathTest : public InputTest::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        canvas = &GameObject::Create<RectTransform>("Canvas").AddComponent<Canvas>();
        auto& view = Rect("scroll", canvas->transform(), {200, 200}, {0, 0});
        view.gameObject().AddComponent<Image>();
        view.gameObject().AddComponent<RectMask2D>();
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content = &Rect("content", view, {200, 600}, {0, 0});
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        scroll->content = content;
        listed = &MakeButton("listed", *content, {200, 100}, {0, -50}, clicksListed);
        listed->GetComponent<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
        plain = &MakeButton("plain", canvas->transform(), {200, 100}, {0, -300}, clicksPlain);
        StepFrames(1);
    }
    static RectTransform& Rect(const std::string& name, Transform& parent, Vector2 size, Vector2 pos) {
        auto& rt = *RectTransform::Of(GameObject::Create<RectTransform>(name, &parent));
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        return rt;
    }
    Button& MakeButton(const std::string& name, Transform& parent, Vector2 size, Vector2 pos, int& counter) {
        auto& go = Rect(name, parent, size, pos).gameObject();
        go.AddComponent<Image>();
        auto& b = go.AddComponent<Button>();
        b.onClick.AddListener([&counter] { ++counter; });
        return b;
    }
    // Down at `from`, then one move a frame to each point, then up.
    void Stroke(Vector2 from, const std::vector<Vector2>& path) {
        source.Touch(0, from);
        for (Vector2 p : path) {
            source.NextFrame();
            source.Move(0, p);
        }
        source.NextFrame();
        source.Release(0);
        StepFrames(static_cast<int>(path.size()) + 3);
    }

    Canvas* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* listed = nullptr;
    Button* plain = nullptr;
    int clicksListed = 0;
    int clicksPlain = 0;
};

TEST_F(UIInputPathTest, ClickUnlessADragTakesThePressOver) {
    // The listed button's centre is at (200, 450); the plain one's at (200, 100).
    struct Case {
        const char* name;
        Vector2 from;
        std::vector<Vector2> path;
        int listedClicks, plainClicks;
        bool scrolled;
    };
    const Case cases[] = {
        {"tap", {200, 450}, {}, 1, 0, false},
        {"moves 9 px: still a click", {200, 450}, {{200, 455}, {200, 459}}, 1, 0, false},
        {"moves 10 px: a drag of the list", {200, 450}, {{200, 455}, {200, 460}, {200, 480}}, 0, 0, true},
        {"no drag handler: moving inside still clicks", {200, 100}, {{230, 100}, {260, 110}}, 0, 1, false},
        {"released off the button", {200, 100}, {{200, 200}}, 0, 0, false},
        {"pressed outside, released on it", {380, 100}, {{200, 100}}, 0, 0, false},
    };
    for (const auto& c : cases) {
        clicksListed = clicksPlain = 0;
        scroll->StopMovement();
        content->SetAnchoredPosition({0, 0});
        StepFrames(1);
        Stroke(c.from, c.path);
        EXPECT_EQ(clicksListed, c.listedClicks) << c.name;
        EXPECT_EQ(clicksPlain, c.plainClicks) << c.name;
        EXPECT_EQ(content->anchoredPosition().y > 1, c.scrolled) << c.name;
    }

    clicksPlain = 0;
    source.Click({200, 100});
    StepFrames(2);
    EXPECT_EQ(clicksPlain, 1) << "the mouse clicks too";
    plain->SetInteractable(false);
    source.Click({200, 100});
    StepFrames(2);
    EXPECT_EQ(clicksPlain, 1);
}

TEST_F(UIInputPathTest, PointerOverUiIsKnownInTheReleaseFrame) {
    EventSystem* es = EventSystem::current();
    source.Touch(2, {200, 100});
    StepFrames(1);
    EXPECT_TRUE(es->IsPointerOverGameObject(2));
    EXPECT_TRUE(es->IsPointerOverGameObject()) << "-1 stands for the finger after touch input";
    source.Release(2);
    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(es->IsPointerOverGameObject(2));
    StepFrames(1);
    EXPECT_FALSE(es->IsPointerOverGameObject(2));

    source.Touch(0, {10, 790}); // nothing there
    StepFrames(1);
    EXPECT_FALSE(es->IsPointerOverGameObject(0));
    source.Release(0);
    StepFrames(2);

    // A thrown listener is logged and later listeners of other events still work.
    plain->onClick.AddListener([] { throw std::runtime_error("boom"); });
    source.Touch(0, {200, 100});
    source.Release(0);
    StepFrames(3);
    EXPECT_TRUE(logs->Contains("Exception in Button.OnPointerClick on 'plain': boom"));
    EXPECT_EQ(clicksPlain, 2);
}

TEST_F(UIInputPathTest, ClickedOrPressedObjectsMayBeDestroyed) {
    // A popup's close button that destroys the popup from its own click.
    plain->onClick.AddListener([this] { DestroyImmediate(&plain->gameObject()); });
    source.Touch(0, {200, 100});
    source.NextFrame();
    source.Release(0);
    source.NextFrame();
    source.Touch(0, {200, 100});
    source.NextFrame();
    source.Release(0);
    StepFrames(6);
    EXPECT_EQ(clicksPlain, 1);
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(0));

    // Destroyed between the press and the release: no click, nothing left hovering it.
    source.Touch(1, {200, 450});
    StepFrames(1);
    Destroy(&listed->gameObject());
    source.Release(1);
    StepFrames(3);
    EXPECT_EQ(clicksListed, 0);
    EXPECT_EQ(logs->Count(LogLevel::Error), 0);
}

TEST_F(UIInputPathTest, TypedTextReachesTheSelectedField) {
    auto& field = Rect("field", canvas->transform(), {200, 40}, {0, 300}).gameObject().AddComponent<InputField>();
    field.gameObject().AddComponent<Image>();
    auto& label = Rect("label", field.transform(), {200, 40}, {0, 0}).gameObject().AddComponent<Text>();
    field.textComponent = &label;
    field.SetContentType(InputField::ContentType::IntegerNumber);
    std::vector<std::string> ends;
    field.onEndEdit.AddListener([&](std::string v) { ends.push_back(v); });

    source.Type("12");
    StepFrames(1);
    EXPECT_EQ(field.text(), "") << "nothing selected yet";
    source.Touch(0, {200, 700});
    source.Release(0);
    StepFrames(2);
    EXPECT_TRUE(field.isFocused());
    EXPECT_TRUE(EventSystem::current()->IsEditingText());
    source.Type("4x2");
    source.Key(KeyCode::Backspace);
    source.Type("7");
    StepFrames(3);
    EXPECT_EQ(field.text(), "47");
    EXPECT_EQ(label.text(), "47");
    // A press elsewhere ends the edit.
    source.Touch(0, {10, 790});
    source.Release(0);
    StepFrames(2);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"47"});
}

TEST_F(UIInputPathTest, SliderFollowsTheFingerWithoutThreshold) {
    auto& track = Rect("slider", canvas->transform(), {200, 20}, {0, 200});
    auto& slider = track.gameObject().AddComponent<Slider>();
    track.gameObject().AddComponent<Image>();
    auto& area = Rect("handle area", track, {0, 0}, {0, 0});
    area.SetAnchors({0, 0}, {1, 1});
    auto& handle = Rect("handle", area, {20, 20}, {0, 0});
    handle.gameObject().AddComponent<Image>();
    slider.handleRect = &handle;
    slider.SetMaxValue(100);
    slider.SetWholeNumbers(true);
    std::vector<float> seen;
    slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // The track spans x 100..300 at y 600.
    Stroke({150, 600}, {{154, 600}, {250, 600}, {500, 600}});
    EXPECT_EQ(seen, (std::vector<float>{25, 27, 75, 100}));
    EXPECT_NEAR(handle.ScreenRect().center().x, 300, 1e-3f);
}

} // namespace
