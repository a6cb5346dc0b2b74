#include <cmath>
#include <string>
#include <vector>

#include "engine/text/Utf.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UIFixture.h"

using namespace Engine;

namespace {

class ControlTest : public UITest::UIFixture {};

TEST_F(ControlTest, SliderClampsRoundsAndNotifiesOnChange) {
    auto& canvas = MakeCanvas();
    auto& track = MakeRect("slider", canvas.transform(), {200, 20});
    auto& slider = track.gameObject().AddComponent<Slider>();
    auto& area = RT(GameObject::Create<RectTransform>("fill area", &track));
    area.SetAnchors({0, 0}, {1, 1});
    area.SetSizeDelta({0, 0});
    auto& fill = MakeRect("fill", area, {0, 0});
    slider.fillRect = &fill;
    std::vector<float> seen;
    slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    slider.SetMinValue(0);
    slider.SetMaxValue(10);

    struct Case {
        bool whole;
        float input, value;
    };
    const Case cases[] = {
        {false, 3.25f, 3.25f}, {false, -1, 0}, {false, 12, 10}, {false, NAN, 0},
        {true, 3.4f, 3}, {true, 3.6f, 4}, {true, 2.5f, 2}, {true, 3.5f, 4}, {true, 11, 10},
    };
    for (const auto& c : cases) {
        slider.SetWholeNumbers(c.whole);
        slider.SetValue(c.input);
        EXPECT_EQ(slider.value(), c.value) << c.input << (c.whole ? " whole" : "");
    }
    seen.clear();
    slider.SetValue(10);
    EXPECT_TRUE(seen.empty()) << "no notice when the value stays";
    slider.SetValueWithoutNotify(4);
    EXPECT_TRUE(seen.empty());
    slider.SetMaxValue(2);
    EXPECT_EQ(slider.value(), 2);
    EXPECT_EQ(seen, std::vector<float>{2});
    EXPECT_EQ(slider.normalizedValue(), 1);

    slider.SetMaxValue(8);
    slider.SetValue(6);
    UITest::ExpectRect(fill.ScreenRect(), {100, 390, 150, 20});
    slider.SetDirection(SliderDirection::RightToLeft);
    UITest::ExpectRect(fill.ScreenRect(), {150, 390, 150, 20});
}

TEST_F(ControlTest, ToggleGroupKeepsOneOn) {
    auto& canvas = MakeCanvas();
    auto& group = canvas.gameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        auto& t = MakeRect("t" + std::to_string(i), canvas.transform(), {10, 10}).gameObject().AddComponent<Toggle>();
        t.graphic = &MakeRect("check", t.transform(), {5, 5}).gameObject().AddComponent<Image>();
        t.onValueChanged.AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        t.SetGroup(&group);
        toggles.push_back(&t);
    }
    EXPECT_TRUE(toggles[0]->isOn()) << "a group that must keep one on turns the first on";
    log.clear();
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_EQ(toggles[0]->graphic->rendererColor().a, 0.0f);
    EXPECT_EQ(toggles[2]->graphic->rendererColor().a, 1.0f);

    PointerEventData click;
    toggles[2]->OnPointerClick(click);
    EXPECT_TRUE(toggles[2]->isOn()) << "the last one on stays on";
    group.allowSwitchOff = true;
    toggles[2]->OnPointerClick(click);
    EXPECT_FALSE(toggles[2]->isOn());
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(ControlTest, InputFieldFiltersByContentTypeAndLimit) {
    using CT = InputField::ContentType;
    struct Case {
        CT type;
        int limit;
        const char* typed;
        const char* result;
    };
    const Case cases[] = {
        {CT::Standard, 0, "Hi there!\n\x01", "Hi there!"},
        {CT::Standard, 5, "\xC3\xA9t\xC3\xA9 ok", "\xC3\xA9t\xC3\xA9 o"}, // the limit counts characters, not bytes
        {CT::IntegerNumber, 0, "-12-3a4", "-1234"},
        {CT::IntegerNumber, 3, "9876", "987"},
        {CT::Alphanumeric, 0, "ab_C 9!\xC3\xA9", "abC9"},
        {CT::Name, 0, "  jOHN  o'neil's x", "John O'neils X"},
        {CT::Name, 0, "ren\xC3\xA9" "e", "Ren\xC3\xA9" "e"},
    };
    for (const auto& c : cases) {
        std::u32string out = InputField::Filter({}, RichText::DecodeUtf8(c.typed), c.type, c.limit);
        std::string s;
        for (char32_t ch : out) AppendUtf8(s, ch);
        EXPECT_EQ(s, c.result) << c.typed;
    }

    auto& canvas = MakeCanvas();
    auto& field = MakeRect("field", canvas.transform(), {200, 40}).gameObject().AddComponent<InputField>();
    auto& label = MakeRect("label", field.transform(), {200, 40}).gameObject().AddComponent<Text>();
    auto& hint = MakeRect("hint", field.transform(), {200, 40}).gameObject().AddComponent<Text>();
    field.textComponent = &label;
    field.placeholder = &hint;
    field.SetCharacterLimit(4);
    std::vector<std::string> changes, ends;
    field.onValueChanged.AddListener([&](std::string v) { changes.push_back(v); });
    field.onEndEdit.AddListener([&](std::string v) { ends.push_back(v); });
    field.SetText("<b>bold</b>");
    EXPECT_EQ(field.text(), "<b>b");
    EXPECT_EQ(label.GetParsedText().plainText, "<b>b") << "typed markup is shown as typed";
    EXPECT_FALSE(hint.enabled());
    field.SetText("");
    EXPECT_TRUE(hint.enabled());

    field.OnTextInput("ignored"); // not editing yet
    field.OnSelect();
    field.OnTextInput("abcdef");
    field.OnEditKey(UIKey::Backspace);
    EXPECT_EQ(changes, (std::vector<std::string>{"<b>b", "", "abcd", "abc"}));
    field.OnEditKey(UIKey::Cancel);
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(ends, std::vector<std::string>{""});
    field.OnSelect();
    field.OnTextInput("xy");
    field.OnEditKey(UIKey::Submit);
    field.OnDeselect();
    EXPECT_EQ(ends, (std::vector<std::string>{"", "xy"})) << "one end per edit";
}

TEST_F(ControlTest, InteractableFollowsGroupsAndTints) {
    auto& canvas = MakeCanvas();
    auto& panel = MakeRect("panel", canvas.transform(), {100, 100});
    auto& rt = MakeRect("button", panel, {50, 50});
    auto& image = rt.gameObject().AddComponent<Image>();
    auto& button = rt.gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    PointerEventData left;
    button.OnPointerClick(left);
    EXPECT_EQ(clicks, 1);

    auto& group = panel.gameObject().AddComponent<CanvasGroup>();
    group.interactable = false;
    EXPECT_FALSE(button.IsInteractable());
    button.OnPointerClick(left);
    EXPECT_EQ(clicks, 1);
    StepFrames(1);
    EXPECT_EQ(button.currentSelectionState(), SelectionState::Disabled);
    EXPECT_EQ(image.rendererColor(), button.colors.disabledColor);

    group.interactable = true;
    button.OnPointerDown(left);
    EXPECT_EQ(image.rendererColor(), button.colors.pressedColor);
    button.OnPointerUp(left);
    EXPECT_EQ(image.rendererColor(), Color::White());

    // A listener tied to an owner stops with it.
    auto& owner = GameObject::Create("screen");
    button.onClick.AddListener(owner, [&] { clicks += 10; });
    button.OnPointerClick(left);
    EXPECT_EQ(clicks, 12);
    DestroyImmediate(&owner);
    button.OnPointerClick(left);
    EXPECT_EQ(clicks, 13);
    button.onClick.RemoveAllListeners();
    button.OnPointerClick(left);
    EXPECT_EQ(clicks, 13);
}

// What a control keeps of its ancestors' groups follows a move of any ancestor, not only of itself.
TEST_F(ControlTest, InteractableFollowsAnAncestorMovedUnderAnotherGroup) {
    auto& canvas = MakeCanvas();
    auto& locked = MakeRect("locked", canvas.transform(), {100, 100});
    locked.gameObject().AddComponent<CanvasGroup>().interactable = false;
    auto& open = MakeRect("open", canvas.transform(), {100, 100});
    auto& row = MakeRect("row", open, {100, 50});
    auto& rt = MakeRect("button", row, {50, 50});
    auto& button = rt.gameObject().AddComponent<Button>();
    EXPECT_TRUE(button.IsInteractable());

    row.SetParent(&locked);
    EXPECT_FALSE(button.IsInteractable());
    row.SetParent(&open);
    EXPECT_TRUE(button.IsInteractable());
    open.SetParent(&locked);
    EXPECT_FALSE(button.IsInteractable());
}

// A 100x100 viewport over a column of ten 50-high rows (content 500 high, anchored at the top).
class ScrollTest : public UITest::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        auto& canvas = MakeCanvas();
        auto& view = MakeRect("scroll", canvas.transform(), {100, 100});
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content = &MakeRect("content", view, {0, 0}, {0, 0}, {0, 1});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        auto& column = content->gameObject().AddComponent<VerticalLayoutGroup>();
        column.SetChildForceExpandHeight(false);
        content->gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 10; ++i) MakeRect("row", *content, {100, 50}).gameObject().AddComponent<LayoutElement>().SetPreferredHeight(50);
        scroll->content = content;
        Canvas::ForceUpdateCanvases();
    }
    void Drag(Vector2 from, Vector2 to, int steps) {
        PointerEventData d;
        d.pressPosition = d.position = from;
        scroll->OnInitializePotentialDrag(d);
        scroll->OnBeginDrag(d);
        for (int i = 1; i <= steps; ++i) {
            d.position = Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
            scroll->OnDrag(d);
            StepFrames(1);
        }
        scroll->OnEndDrag(d);
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollTest, NormalizedPositionMapsTheHiddenLength) {
    EXPECT_NEAR(content->rect().height, 500, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f) << "starts at the top";
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 400, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.25f, 1e-4f);
}

TEST_F(ScrollTest, FlingKeepsGoingThenSlowsAndElasticEdgesSpringBack) {
    Drag({200, 400}, {200, 460}, 6); // 10 units a frame upwards
    float released = content->anchoredPosition().y;
    EXPECT_NEAR(released, 60, 1e-3f);
    EXPECT_GT(scroll->velocity().y, 100);
    StepFrames(30);
    float coasted = content->anchoredPosition().y;
    EXPECT_GT(coasted, released + 10);
    StepFrames(600);
    EXPECT_EQ(scroll->velocity().y, 0) << "inertia dies out";

    // Pulled down past the top: resists, then springs back to it.
    scroll->SetVerticalNormalizedPosition(1);
    Drag({200, 400}, {200, 300}, 5);
    float stretched = content->anchoredPosition().y;
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -100) << "an elastic edge gives less than the drag";
    StepFrames(120);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag({200, 400}, {200, 300}, 5);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
}

} // namespace
