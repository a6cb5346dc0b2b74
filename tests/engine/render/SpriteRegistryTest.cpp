#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/render/SpriteRegistry.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

class SpriteRegistryTest : public TestSupport::EngineFixture {};

TEST_F(SpriteRegistryTest, LoadRegistersEveryLookWithDefaultsForWhatIsLeftOut) {
    SpriteRegistry r;
    auto result = r.LoadText(R"({"sprites": [
        {"name": "badge", "shape": "RoundedRect", "color": "#FF000080", "cornerRadius": 0.5,
         "glyph": "\u2605", "glyphColor": "#00FF00", "glyphScale": 0.8, "glyphBold": false,
         "picture": "\ud83c\udff9", "pictureScale": 0.9},
        {"name": "plain"}
    ]})",
                             "sprites.json");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.count, 2);
    const SpriteLook* badge = r.Find("badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->shape, SpriteShape::RoundedRect);
    EXPECT_EQ(badge->color, Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_FLOAT_EQ(badge->cornerRadius, 0.5f);
    EXPECT_EQ(badge->glyph, "\u2605");
    EXPECT_EQ(badge->glyphColor, Color::Green());
    EXPECT_FLOAT_EQ(badge->glyphScale, 0.8f);
    EXPECT_FALSE(badge->glyphBold);
    EXPECT_EQ(badge->picture, "\xF0\x9F\x8F\xB9");
    EXPECT_FLOAT_EQ(badge->pictureScale, 0.9f);
    const SpriteLook* plain = r.Find("plain");
    ASSERT_NE(plain, nullptr);
    SpriteLook defaults;
    EXPECT_EQ(plain->shape, defaults.shape);
    EXPECT_EQ(plain->color, defaults.color);
    EXPECT_TRUE(plain->glyph.empty());
    EXPECT_TRUE(plain->picture.empty());
    EXPECT_FLOAT_EQ(plain->pictureScale, defaults.pictureScale);
}

TEST_F(SpriteRegistryTest, AWrongDocumentIsRefusedWholeNamingTheField) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"{", "sprites.json: is not valid JSON"},
        {"[]", "sprites.json: expected an object"},
        {R"({"sprites": [], "sprite": []})", "sprites.json: sprite: is not a known field"},
        {R"({})", "sprites.json: sprites: is missing"},
        {R"({"sprites": [{"shape": "Rect"}]})", "sprites.json: sprites[0].name: is missing"},
        {R"({"sprites": [{"name": ""}]})", "sprites.json: sprites[0].name: must not be empty"},
        {R"({"sprites": [{"name": "a"}, {"name": "a"}]})", "sprites.json: sprites[1].name: repeats 'a'"},
        {R"({"sprites": [{"name": "a", "shape": "Star"}]})", "sprites.json: sprites[0].shape: unknown shape 'Star'"},
        {R"({"sprites": [{"name": "a", "color": "red"}]})", "sprites.json: sprites[0].color: expected a colour"},
        {R"({"sprites": [{"name": "a", "cornerRadius": 0.7}]})", "sprites.json: sprites[0].cornerRadius: must be"},
        {R"({"sprites": [{"name": "a", "glyphScale": 0}]})", "sprites.json: sprites[0].glyphScale: must be above"},
        {R"({"sprites": [{"name": "a", "glyph": "12345"}]})", "sprites.json: sprites[0].glyph: at most 4 characters"},
        {R"({"sprites": [{"name": "a", "glyph": "a\nb"}]})", "sprites.json: sprites[0].glyph: must not hold control"},
        {R"({"sprites": [{"name": "a", "picture": ""}]})", "sprites.json: sprites[0].picture: 1 to 4 characters"},
        {R"({"sprites": [{"name": "a", "picture": "\t"}]})", "sprites.json: sprites[0].picture: must not hold control"},
        {R"({"sprites": [{"name": "a", "pictureScale": 3}]})", "sprites.json: sprites[0].pictureScale: must be above"},
        {R"({"sprites": [{"name": "a", "glyphBold": 1}]})", "sprites.json: sprites[0].glyphBold: expected a boolean"},
        {R"({"sprites": [{"name": "a", "colour": "#FFFFFF"}]})", "sprites.json: sprites[0].colour: is not a known field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SpriteRegistry r;
        r.Register("kept", {});
        auto result = r.LoadText(R"({"sprites": [{"name": "first"}]})", "sprites.json");
        ASSERT_TRUE(result.ok);
        logs->Clear();
        result = r.LoadText(c.text, "sprites.json");
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << result.error;
        EXPECT_TRUE(logs->Contains(result.error));
        EXPECT_EQ(r.size(), 2u) << "nothing of a refused document is registered, nothing known is lost";
    }
}

TEST_F(SpriteRegistryTest, ResolveGivesPlainForNoNameAndTheFallbackForAnUnknownOne) {
    SpriteRegistry r;
    SpriteLook disc;
    disc.shape = SpriteShape::Circle;
    r.Register("disc", disc);
    EXPECT_EQ(r.Resolve("disc").shape, SpriteShape::Circle);
    EXPECT_EQ(&r.Resolve(""), &SpriteRegistry::PlainLook());
    EXPECT_EQ(&r.Resolve("ghost"), &SpriteRegistry::FallbackLook());
    EXPECT_EQ(&r.Resolve("ghost"), &SpriteRegistry::FallbackLook());
    EXPECT_EQ(logs->Count("Unknown sprite 'ghost'"), 1);
    EXPECT_EQ(logs->Count("Unknown sprite"), 1) << "the empty name is not unknown";
}

// Every sprite name the game's config assets refer to has a look, so none shows the fallback.
TEST_F(SpriteRegistryTest, TheGameAssetHasALookForEverySpriteItsConfigsName) {
    SpriteRegistry r;
    auto result = r.LoadFromAssets();
    ASSERT_TRUE(result.ok) << result.error;
    std::set<std::string> names;
    std::function<void(const Json&)> walk = [&](const Json& j) {
        if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                if ((it.key() == "icon" || it.key() == "iconBackground") && it->is_string() && !it->get<std::string>().empty())
                    names.insert(it->get<std::string>());
                walk(*it);
            }
        } else if (j.is_array()) {
            for (const Json& item : j) walk(item);
        }
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TestSupport::SourceDir() / "assets")) {
        if (entry.path().extension() != ".json" || entry.path().filename() == SpriteRegistry::AssetFile) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        auto doc = ParseJson(text.str());
        ASSERT_TRUE(doc.has_value()) << entry.path();
        walk(*doc);
    }
    ASSERT_GT(names.size(), 40u) << "the walk found the configs' icons";
    for (const std::string& n : names) EXPECT_NE(r.Find(n), nullptr) << n;
}

} // namespace
