#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/text/Utf.h"

namespace Engine {
namespace {

struct RoundTrip {
    std::string_view utf8;
    std::u16string_view utf16;
};

TEST(Utf, WellFormedTextRoundTrips) {
    const std::vector<RoundTrip> cases = {
        {"", u""},
        {"Quellor", u"Quellor"},
        {std::string_view("a\0b", 3), std::u16string_view(u"a\0b", 3)},
        {"\xC3\xA9", u"\u00E9"},              // 2 bytes
        {"\xDF\xBF", u"\u07FF"},              // largest 2-byte
        {"\xE2\x82\xAC", u"\u20AC"},          // 3 bytes
        {"\xEF\xBF\xBF", u"\uFFFF"},          // largest 3-byte
        {"\xF0\x9F\x98\x80", u"\U0001F600"},  // 4 bytes, a surrogate pair
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},  // largest code point
        {"x\xC3\xA9\xE2\x82\xAC\xF0\x90\x80\x80y", u"x\u00E9\u20AC\U00010000y"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
        EXPECT_EQ(TryUtf8ToUtf16(c.utf8), std::u16string(c.utf16)) << c.utf8;
        EXPECT_EQ(TryUtf16ToUtf8(c.utf16), std::string(c.utf8)) << c.utf8;
        EXPECT_TRUE(IsValidUtf8(c.utf8)) << c.utf8;
        EXPECT_EQ(Utf16Length(c.utf8), c.utf16.size()) << c.utf8;
    }
}

// Each maximal bad subsequence becomes one U+FFFD, the way browsers and .NET decode.
TEST(Utf, IllFormedUtf8IsRefusedOrReplaced) {
    const std::vector<RoundTrip> cases = {
        {"a\x80" "b", u"a\uFFFDb"},                          // stray continuation byte
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                       // overlong '/'
        {"\xC1\xBF", u"\uFFFD\uFFFD"},                       // overlong
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},             // overlong 3-byte
        {"\xF0\x80\x80\xAF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},   // overlong 4-byte
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},             // encoded high surrogate
        {"\xED\xBF\xBF", u"\uFFFD\uFFFD\uFFFD"},             // encoded low surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},   // above U+10FFFF
        {"\xF5\x80", u"\uFFFD\uFFFD"},                       // never a lead byte
        {"\xFF", u"\uFFFD"},
        {"\xE2\x82", u"\uFFFD"},                             // truncated at the end
        {"\xE2\x82z", u"\uFFFDz"},                           // truncated before ASCII
        {"\xF0\x9F\x98", u"\uFFFD"},
        {"\xC3\xA9\xC3", u"\u00E9\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << testing::PrintToString(std::string(c.utf8));
        EXPECT_FALSE(TryUtf8ToUtf16(c.utf8).has_value()) << testing::PrintToString(std::string(c.utf8));
        EXPECT_FALSE(IsValidUtf8(c.utf8)) << testing::PrintToString(std::string(c.utf8));
    }
}

TEST(Utf, LoneSurrogatesAreRefusedOrReplaced) {
    const std::string replacement = "\xEF\xBF\xBD";
    const std::vector<std::pair<std::u16string, std::string>> cases = {
        {u"\xD83D", replacement},
        {u"\xDE00", replacement},
        {u"a\xD83Dz", "a" + replacement + "z"},
        {u"\xDE00\xD83D", replacement + replacement},  // pair in the wrong order
        {u"\xD83D\xD83D\xDE00", replacement + "\xF0\x9F\x98\x80"},
    };
    for (const auto& [utf16, utf8] : cases) {
        EXPECT_EQ(Utf16ToUtf8(utf16), utf8);
        EXPECT_FALSE(TryUtf16ToUtf8(utf16).has_value());
    }
}

TEST(Utf, AppendUtf8EncodesEveryLengthAndReplacesNonCharacters) {
    std::string out;
    for (const char32_t cp : {U'A', U'\u00E9', U'\u20AC', U'\U0001F600'}) AppendUtf8(out, cp);
    EXPECT_EQ(out, "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    out.clear();
    AppendUtf8(out, 0xD800);
    AppendUtf8(out, 0x110000);
    EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

} // namespace
} // namespace Engine
