// Reading the window settings and their animation and configuration asset.
#include <string>

#include <gtest/gtest.h>

#include "engine/json/AssetReader.h"
#include "engine/platform/AssetFiles.h"
#include "BaseScripts/Runtime/WindowService/Fade.h"
#include "BaseScripts/Runtime/WindowService/SwipeIn.h"
#include "BaseScripts/Runtime/WindowService/WindowServiceSettings.h"
#include "engine/json/Json.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Windows = Tovane::BaseServices::Windows;

Engine::Json Parse(const std::string& text) {
    auto json = Engine::ParseJson(text);
    EXPECT_TRUE(json.has_value()) << text;
    return json ? *json : Engine::Json();
}

const char* Library = R"({
  "animations": [
    {"name": "fade_in", "type": "Fade", "duration": 0.3, "ease": "OutQuad"},
    {"name": "slide_up", "type": "SwipeIn", "positionOffset": {"x": 0, "y": -500}, "easePosition": "OutBack"}
  ],
  "configs": [{"name": "popup", "ShowAnimation": "fade_in", "HideAnimation": "slide_up"}]
})";

TEST(WindowConfigLibraryTest, ReadsAnimationsAndConfigsByName) {
    Windows::WindowConfigLibrary library;
    std::string error;
    ASSERT_TRUE(Windows::LoadWindowConfigLibrary(Parse(Library), "WindowConfigs.json", library, error)) << error;
    auto popup = library.FindConfig("popup");
    ASSERT_TRUE(popup);
    auto* fade = dynamic_cast<Windows::Fade*>(popup->ShowAnimation.get());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->duration, 0.3f);
    EXPECT_FLOAT_EQ(fade->from, 0.0f) << "defaults of a new asset";
    EXPECT_EQ(fade->ease, Engine::Ease::OutQuad);
    auto* swipe = dynamic_cast<Windows::SwipeIn*>(popup->HideAnimation.get());
    ASSERT_NE(swipe, nullptr);
    EXPECT_EQ(swipe->positionOffset, Engine::Vector2(0, -500));
    EXPECT_EQ(swipe->easePosition, Engine::Ease::OutBack);
}

TEST(WindowConfigLibraryTest, RefusesWhatItCannotUse) {
    struct Case {
        const char* json;
        const char* mentions;
    };
    const Case cases[] = {
        {R"({"animations": [{"name": "a", "type": "Spin"}]})", "type"},
        {R"({"animations": [{"name": "a", "type": "Fade", "ease": "Wobbly"}]})", "ease"},
        {R"({"animations": [{"name": "a", "type": "Fade", "duration": -1}]})", "duration"},
        {R"({"animations": [{"name": "a", "type": "Fade", "colour": 1}]})", "colour"},
        {R"({"animations": [{"name": "a", "type": "Fade"}, {"name": "a", "type": "Fade"}]})", "repeats"},
        {R"({"configs": [{"name": "c", "ShowAnimation": "missing"}]})", "ShowAnimation"},
    };
    for (const auto& c : cases) {
        Windows::WindowConfigLibrary library;
        std::string error;
        EXPECT_FALSE(Windows::LoadWindowConfigLibrary(Parse(c.json), "WindowConfigs.json", library, error)) << c.json;
        EXPECT_NE(error.find("WindowConfigs.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

class WindowSettingsTest : public TestSupport::EngineFixture {};

TEST_F(WindowSettingsTest, TheGamesWindowSettingsLoadBeforeAnyTemplateRegisters) {
    const Engine::Json json = Engine::AssetFiles::ReadJson("settings/WindowServiceSettings.json");
    Windows::WindowServiceSettings settings;
    std::string error;
    ASSERT_TRUE(Windows::LoadWindowServiceSettings(json, "WindowServiceSettings.json", settings, error)) << error;
    EXPECT_TRUE(settings.DefaultConfig);
    EXPECT_FALSE(settings.library.configs.empty());
    for (const auto& window : settings.windows) EXPECT_FALSE(window.windowName.empty()) << window.id;
}

TEST_F(WindowSettingsTest, WindowEntriesNameATemplateAndKnownConfigs) {
    struct Case {
        const char* json;
        const char* mentions;
    };
    const Case cases[] = {
        {R"({"windows": [{"id": "w"}]})", "window"},
        {R"({"windows": [{"id": "w", "window": "KnownWindow"}, {"id": "w", "window": "KnownWindow"}]})", "repeats"},
        {R"({"windows": [{"id": "w", "window": "KnownWindow", "config": "popup"}]})", "config"},
        {R"({"DefaultConfig": "popup"})", "DefaultConfig"},
    };
    for (const auto& c : cases) {
        Windows::WindowServiceSettings settings;
        std::string error;
        EXPECT_FALSE(Windows::LoadWindowServiceSettings(Parse(c.json), "WindowServiceSettings.json", settings, error)) << c.json;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

} // namespace
