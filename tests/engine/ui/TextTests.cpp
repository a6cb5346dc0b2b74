#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/text/Utf.h"
#include "engine/ui/HeadlessTextMeasurer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "tests/engine/ui/UIFixture.h"

using namespace Engine;

namespace {

std::string Hex(Color c) {
    char buf[16];
    auto b = [](float v) { return static_cast<unsigned>(v * 255.0f + 0.5f); };
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", b(c.r), b(c.g), b(c.b), b(c.a));
    return buf;
}

// "flags:text" per run: b, i, u, s<size> when set by a tag, #RRGGBBAA when coloured.
std::vector<std::string> Describe(const ParsedText& p) {
    std::vector<std::string> out;
    for (const TextRun& r : p.runs) {
        std::string flags;
        if (r.style.bold) flags += "b";
        if (r.style.italic) flags += "i";
        if (r.style.underline) flags += "u";
        if (r.style.sizeFromTag) flags += "s" + std::to_string(static_cast<int>(r.style.size));
        if (r.style.hasColor) flags += "#" + Hex(r.style.color);
        out.push_back(flags + ":" + r.text);
    }
    return out;
}

TEST(RichTextTest, ParsesNestedTagsAndShowsBrokenOnes) {
    struct Case {
        const char* input;
        const char* plain;
        std::vector<std::string> runs;
    };
    const Case cases[] = {
        {"plain", "plain", {":plain"}},
        {"a<b>b</b>c", "abc", {":a", "b:b", ":c"}},
        {"<color=#FF0000>r<i>ri</i></color>", "rri", {"#FF0000FF:r", "i#FF0000FF:ri"}},
        {"<color=yellow>y</color><color=\"darkblue\">d</color>", "yd", {"#FFFF00FF:y", "#0000A0FF:d"}},
        {"<color=#00FF0080>left open", "left open", {"#00FF0080:left open"}},
        {"<size=30>big</size>n", "bign", {"s30:big", ":n"}},
        {"<b><i>x</b>y</i>z", "xyz", {"bi:x", "i:y", ":z"}},
        {"<u>u</u><B>B</B>", "uB", {"u:u", "b:B"}},
        {"<color=red>a<color=blue>b</color>c</color>", "abc", {"#FF0000FF:a", "#0000FFFF:b", "#FF0000FF:c"}},
        // Not markup: shown as written.
        {"a</b>c", "a</b>c", {":a</b>c"}},
        {"<unknown>x", "<unknown>x", {":<unknown>x"}},
        {"<color=#12>x</color>", "<color=#12>x</color>", {":<color=#12>x</color>"}},
        {"<color=notacolour>x", "<color=notacolour>x", {":<color=notacolour>x"}},
        {"<size=0>x<size=abc>", "<size=0>x<size=abc>", {":<size=0>x<size=abc>"}},
        {"1 < 2 > 0", "1 < 2 > 0", {":1 < 2 > 0"}},
        {"<b", "<b", {":<b"}},
    };
    TextStyle base;
    base.size = 20;
    for (const auto& c : cases) {
        ParsedText p = RichText::Parse(c.input, base);
        EXPECT_EQ(p.plainText, c.plain) << c.input;
        EXPECT_EQ(Describe(p), c.runs) << c.input;
    }
    EXPECT_EQ(RichText::Parse("<b>x</b>", base, false).plainText, "<b>x</b>");
    // Indices count shown characters, including multi-byte ones.
    ParsedText p = RichText::Parse("<b>\xC3\xA9</b>t", base);
    EXPECT_EQ(p.characters.size(), 2u);
    EXPECT_EQ(p.runs[1].firstCharacter, 1);
}

class TextTest : public UITest::UIFixture {
protected:
    Text& MakeText(const std::string& s, Vector2 size, int fontSize = 10) {
        auto& canvas = MakeCanvas();
        auto& rt = MakeRect("text", canvas.transform(), size);
        auto& t = rt.gameObject().AddComponent<Text>();
        t.SetFontSize(fontSize); // 5 units a character, 10 a line
        t.SetText(s);
        return t;
    }
    static std::vector<std::string> Lines(const Text& t) {
        std::vector<std::string> out;
        for (const TextLine& line : t.GetLayout().lines) {
            std::string s;
            for (const TextGlyph& g : line.glyphs) AppendUtf8(s, g.character);
            out.push_back(s);
        }
        return out;
    }
};

TEST_F(TextTest, WrapsAtWordsAndBreaksLongWords) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // 40 units wide: eight characters a line.
        {"the cat sat on the mat", {"the cat ", "sat on ", "the mat"}},
        {"abcdefghijklmnop", {"abcdefgh", "ijklmnop"}},
        {"a\n\nb", {"a", "", "b"}},
        {"exactly8", {"exactly8"}},
        {"<b>bold</b> words wrap", {"bold ", "words ", "wrap"}},
    };
    for (const auto& c : cases) {
        Text& t = MakeText(c.text, {40, 100});
        EXPECT_EQ(Lines(t), c.lines) << c.text;
        float top = 50;
        for (const TextLine& line : t.GetLayout().lines) {
            EXPECT_NEAR(line.top, top, 1e-4f) << c.text;
            EXPECT_NEAR(line.baseline, top - 8, 1e-4f) << c.text;
            top -= 10;
        }
    }
    Text& noWrap = MakeText("the cat sat", {40, 100});
    noWrap.SetWordWrap(false);
    EXPECT_EQ(Lines(noWrap), std::vector<std::string>{"the cat sat"});
}

TEST_F(TextTest, OverflowModesCutWhatDoesNotFit) {
    struct Case {
        TextOverflow mode;
        bool wrap;
        std::vector<std::string> lines;
        bool truncated;
    };
    const Case cases[] = {
        {TextOverflow::Overflow, true, {"the cat ", "sat on ", "the mat"}, false},
        {TextOverflow::Truncate, true, {"the cat ", "sat on "}, true},
        {TextOverflow::Ellipsis, true, {"the cat ", "sat on\u2026"}, true},
        {TextOverflow::Overflow, false, {"the cat sat on the mat"}, false},
        {TextOverflow::Truncate, false, {"the cat "}, true},
        {TextOverflow::Ellipsis, false, {"the cat\u2026"}, true},
    };
    for (const auto& c : cases) {
        Text& t = MakeText("the cat sat on the mat", {40, 20}); // two lines high
        t.SetWordWrap(c.wrap);
        t.SetOverflowMode(c.mode);
        EXPECT_EQ(Lines(t), c.lines) << static_cast<int>(c.mode) << " wrap " << c.wrap;
        EXPECT_EQ(t.GetLayout().truncated, c.truncated);
    }
}

TEST_F(TextTest, AlignmentAutoSizeAndPreferredSize) {
    Text& t = MakeText("ab", {100, 50});
    t.SetAlignment(TextAnchor::MiddleCenter);
    EXPECT_NEAR(t.GetLayout().lines[0].glyphs[0].x, -5, 1e-4f);
    EXPECT_NEAR(t.GetLayout().lines[0].top, 5, 1e-4f);
    t.SetAlignment(TextAnchor::LowerRight);
    EXPECT_NEAR(t.GetLayout().lines[0].glyphs[0].x, 40, 1e-4f);
    EXPECT_NEAR(t.GetLayout().lines[0].top, -15, 1e-4f);

    // 11 characters in 100 x 20: size 18 fits on one line; 19 would wrap to two lines.
    Text& fit = MakeText("hello world", {100, 20});
    fit.SetEnableAutoSizing(true);
    fit.SetFontSizeMin(5);
    fit.SetFontSizeMax(40);
    EXPECT_EQ(fit.resolvedFontSize(), 18);
    // 50 high: at 25, eight characters a line, "hello " and "world" take 50; at 26 they take 52.
    fit.GetComponent<RectTransform>()->SetSizeDelta({100, 50});
    EXPECT_EQ(fit.resolvedFontSize(), 25) << "the layout follows the rectangle";

    Text& pref = MakeText("ab\nabcd", {10, 10});
    EXPECT_NEAR(pref.preferredWidth(), 20, 1e-4f);
    EXPECT_NEAR(pref.preferredHeight(), 30, 1e-4f) << "wrapped at the current width";

    // A real font's metrics replace the headless ones for every text.
    struct Wide : HeadlessTextMeasurer {
        float Advance(char32_t, float size, bool, bool) const override { return size; }
    };
    TextMeasurer::Set(std::make_shared<Wide>());
    EXPECT_NEAR(pref.preferredWidth(), 40, 1e-4f);
    TextMeasurer::Set(nullptr);
    EXPECT_NEAR(pref.preferredWidth(), 20, 1e-4f);
}

TEST_F(TextTest, DrawRunsCarryVisibilityAndPerCharacterColours) {
    Text& t = MakeText("<color=red>ab</color>cd <b>ef</b>", {200, 20});
    t.SetColor({1, 1, 1, 0.5f});
    ASSERT_EQ(t.characterCount(), 7);
    auto describe = [&] {
        std::ostringstream out;
        for (const TextDrawRun& r : t.BuildDrawRuns())
            out << r.text << (r.bold ? "(b)" : "") << "#" << Hex(r.color) << "@" << r.x << " ";
        return out.str();
    };
    EXPECT_EQ(describe(), "ab#FF000080@-100 cd #FFFFFF80@-90 ef(b)#FFFFFF80@-75 ");

    t.SetMaxVisibleCharacters(3);
    t.SetCharacterColor(1, Color::Blue());
    t.SetCharacterAlpha(2, 0.5f);
    EXPECT_EQ(describe(), "a#FF000080@-100 b#0000FF80@-95 c#FFFFFF40@-90 ");
    EXPECT_TRUE(t.IsCharacterVisible(2));
    EXPECT_FALSE(t.IsCharacterVisible(3));

    t.ClearCharacterOverrides();
    t.SetMaxVisibleCharacters(Text::AllCharacters);
    t.SetOverflowMode(TextOverflow::Ellipsis);
    t.GetComponent<RectTransform>()->SetSizeDelta({25, 10});
    // One line of five characters: "abcd", then the ellipsis, coloured as the character before it.
    EXPECT_EQ(describe(), "ab#FF000080@-12.5 cd\u2026#FFFFFF80@-2.5 ");
}

} // namespace
