// The menus' plain helpers: countdown and date texts, device class and padding, the value bar
// and the integer range mapping.
#include <climits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/menu/DateTimeUtils.h"
#include "game/menu/DeviceInfo.h"
#include "game/menu/IntUtilities.h"
#include "game/menu/ValueSlider.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;
using Quellor::Game::DateTimeUtils;
using Quellor::Game::DeviceInfo;
using Quellor::Game::IntUtilities;

namespace {

TEST(DateTimeUtilsTest, CountdownTextsLeaveOutLeadingZeroParts) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan(1, 0, 0, 5), "1d 0h 0min 5s"}, {TimeSpan(0, 2, 5, 3), "2h 5min 3s"},
        {TimeSpan(0, 0, 0, 30), "30s"},          {TimeSpan(0, 1, 0, 0), "1h 0min 0s"},
        {TimeSpan(1, 0, 0, 0), "1d 0h 0min 0s"}, {TimeSpan(0, 0, 0, 59), "59s"},
        {TimeSpan(0, 0, 1, 0), "1min 0s"},       {TimeSpan(0, 0, 0, 0, 900), "0s"},
    };
    for (const auto& c : cases) EXPECT_EQ(DateTimeUtils::TimespanToString(c.span), c.text) << c.text;
}

TEST(DateTimeUtilsTest, DateTextsRoundTripInOneFixedForm) {
    const DateTime date(2026, 3, 7, 9, 4, 5, 123, DateTimeKind::Utc);
    const std::string text = DateTimeUtils::ConvertDateToString(date);
    EXPECT_EQ(text, "2026-03-07T09:04:05.123Z");
    const DateTime back = DateTimeUtils::ParseDate(text);
    EXPECT_EQ(back, date);
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);

    // An offset is taken into universal time.
    EXPECT_EQ(DateTimeUtils::ParseDate("2026-03-07T11:04:05.123+02:00"), date);
}

TEST(DateTimeUtilsTest, TextsOfAnyOtherFormGiveTheEpoch) {
    const char* bad[] = {"",
                         "garbage",
                         "2026-03-07 09:04:05.123Z",
                         "2026-03-07T09:04:05Z",
                         "2026/03/07T09:04:05.123Z",
                         "2026-03-07T09:04:05.123Zjunk",
                         "2026-13-07T09:04:05.123Z",
                         "2026-03-07T09.04.05,123Z"};
    for (const char* text : bad) {
        const DateTime parsed = DateTimeUtils::ParseDate(text);
        EXPECT_EQ(parsed, DateTimeUtils::GetUtcStartTime()) << text;
        EXPECT_EQ(parsed.Kind(), DateTimeKind::Utc) << text;
    }
}

TEST(DateTimeUtilsTest, TimestampsAreWholeUnixSeconds) {
    EXPECT_EQ(DateTimeUtils::DateToTimestamp(DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)), 0);
    EXPECT_EQ(DateTimeUtils::DateToTimestamp(DateTime(2026, 1, 15, 12, 0, 0, 999, DateTimeKind::Utc)), 1768478400);
}

TEST(IntUtilitiesTest, MapRangeTruncatesTowardZeroAndDoesNotOverflow) {
    struct Case {
        int value, fromMin, fromMax, toMin, toMax, expected;
    };
    const Case cases[] = {
        {5, 0, 10, 0, 100, 50},
        {1, 0, 3, 0, 10, 3},    // 10/3 truncated
        {-1, 0, 3, 0, 10, -3},  // toward zero, not down
        {10, 0, 10, 100, 0, 0}, // a falling target range
        // Spans of the whole int range: the product needs more than 64 bits.
        {INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MAX},
        {0, INT_MIN, INT_MAX, INT_MIN, INT_MAX, 0},
        {50000, 0, 100000, 0, 100000, 50000}, // 5e9 does not fit 32 bits
    };
    for (const auto& c : cases)
        EXPECT_EQ(IntUtilities::MapRange(c.value, c.fromMin, c.fromMax, c.toMin, c.toMax), c.expected)
            << c.value << " in " << c.fromMin << ".." << c.fromMax << " to " << c.toMin << ".." << c.toMax;
}

TEST(IntUtilitiesTest, AnEmptyInputRangeIsRefused) {
    try {
        (void)IntUtilities::MapRange(3, 7, 7, 0, 10);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Input range cannot be zero."), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("fromMax"), std::string::npos);
    }
}

class MenuUtilityScene : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadTestScene();
        canvas = &GameObject::Create<RectTransform>("Canvas").AddComponent<Canvas>();
    }
    RectTransform& MakeRect(const std::string& name) {
        return *RectTransform::Of(GameObject::Create<RectTransform>(name, &canvas->transform()));
    }
    Canvas* canvas = nullptr;
};

TEST_F(MenuUtilityScene, DeviceClassFollowsDiagonalAndAspect) {
    struct Case {
        int width, height;
        float dpi;
        DeviceInfo::QuellorDeviceType expected;
        const char* what;
    };
    const Case cases[] = {
        {540, 960, 326, DeviceInfo::QuellorDeviceType::Phone, "a phone"},
        {1536, 2048, 264, DeviceInfo::QuellorDeviceType::Tablet, "a 9.7 inch 4:3 tablet"},
        // 7 inches, aspect exactly 2: the ratio must be below 2.
        {1252, 2504, 400, DeviceInfo::QuellorDeviceType::Phone, "7 inches at 2:1"},
        // 4:3 just under and just over 6.5 inches.
        {384, 512, 100, DeviceInfo::QuellorDeviceType::Phone, "6.4 inches at 4:3"},
        {396, 528, 100, DeviceInfo::QuellorDeviceType::Tablet, "6.6 inches at 4:3"},
    };
    for (const auto& c : cases) {
        Screen::SetSize(c.width, c.height);
        Screen::SetDpi(c.dpi);
        EXPECT_EQ(DeviceInfo::GetDeviceType(), c.expected) << c.what;
    }
}

TEST_F(MenuUtilityScene, HandheldsPadPanelsWithTheDefaultPadding) {
    RectTransform& panel = MakeRect("Panel");
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetOffsetMin({3, 20});
    panel.SetOffsetMax({-3, -40});
    DeviceInfo::ResizeRectAccordingToDevice_Horizontal(panel, 80, 24);
    EXPECT_EQ(panel.offsetMin(), Vector2(24, 20));
    EXPECT_EQ(panel.offsetMax(), Vector2(-24, -40));
    EXPECT_TRUE(logs->Contains("Device Type :Phone"));
}

TEST_F(MenuUtilityScene, ValueSliderShowsCurrentOverMaximum) {
    auto& holder = GameObject::Create<RectTransform>("ValueSlider", &canvas->transform());
    auto& valueSlider = holder.AddComponent<Quellor::Game::ValueSlider>();
    valueSlider.slider = &GameObject::Create<RectTransform>("Slider", &holder.transform()).AddComponent<Slider>();
    valueSlider.valueText = &GameObject::Create<RectTransform>("Label", &holder.transform()).AddComponent<Text>();

    valueSlider.UpdateSlider(37.5f, 120);
    EXPECT_FLOAT_EQ(valueSlider.slider->value(), 37.5f / 120);
    EXPECT_EQ(valueSlider.valueText->text(), "37.5/120.0");
    EXPECT_TRUE(valueSlider.slider->gameObject().activeSelf());

    for (float max : {0.0f, -5.0f}) {
        valueSlider.UpdateSlider(10, max);
        EXPECT_EQ(valueSlider.slider->value(), 0.0f) << max; // not NaN nor the infinity of 10/0
        EXPECT_FALSE(valueSlider.slider->gameObject().activeSelf()) << max;
    }
    valueSlider.UpdateSlider(10, 20);
    EXPECT_TRUE(valueSlider.slider->gameObject().activeSelf());
}

} // namespace
