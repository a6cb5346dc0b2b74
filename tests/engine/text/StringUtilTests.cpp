#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/text/StringUtil.h"

namespace Engine {
namespace {

TEST(StringUtil, CaseMappingTouchesAsciiOnly) {
    EXPECT_EQ(ToLowerInvariant("HeLLo, W\xC3\x89!"), "hello, w\xC3\x89!");
    EXPECT_EQ(ToUpperInvariant("abc-xyz_\xC3\xA9"), "ABC-XYZ_\xC3\xA9");
    EXPECT_TRUE(EqualsIgnoreCase("Fire", "fIRE"));
    EXPECT_FALSE(EqualsIgnoreCase("Fire", "Fir"));
}

TEST(StringUtil, TrimRemovesAsciiAndUnicodeWhiteSpace) {
    EXPECT_EQ(Trim("  \t hi there \r\n"), "hi there");
    EXPECT_EQ(Trim("\xC2\xA0\xE3\x80\x80word\xE2\x80\x89"), "word");
    EXPECT_EQ(TrimStart("  x  "), "x  ");
    EXPECT_EQ(TrimEnd("  x  "), "  x");
    EXPECT_EQ(Trim(" \t "), "");
    // U+00E9 shares no bytes with a space; it must survive.
    EXPECT_EQ(Trim("\xC3\xA9"), "\xC3\xA9");
}

TEST(StringUtil, SplitKeepsEmptyEntriesUnlessAsked) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Split("a,,b,", ','), (V{"a", "", "b", ""}));
    EXPECT_EQ(Split("", ','), (V{""}));
    EXPECT_EQ(Split("abc", ','), (V{"abc"}));
    EXPECT_EQ(Split(",a,,b,", ',', SplitOptions::RemoveEmptyEntries), (V{"a", "b"}));
    EXPECT_EQ(Split(" a , ,b ", ',', SplitOptions::TrimEntries), (V{"a", "", "b"}));
    EXPECT_EQ(Split(" a , ,b ", ',', SplitOptions::TrimAndRemoveEmpty), (V{"a", "b"}));
}

TEST(StringUtil, PrefixSuffixReplaceJoin) {
    EXPECT_TRUE(StartsWith("unit_knight", "unit_"));
    EXPECT_FALSE(StartsWith("unit", "unit_"));
    EXPECT_TRUE(EndsWith("icon.png", ".png"));
    EXPECT_TRUE(StartsWith("x", ""));
    EXPECT_TRUE(Contains("abcdef", "cde"));

    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Replace("{name} meets {name}", "{name}", "Ayla"), "Ayla meets Ayla");
    EXPECT_EQ(Replace("abc", "x", "y"), "abc");
    EXPECT_EQ(Replace("a.b.c", ".", ""), "abc");
    EXPECT_THROW(Replace("abc", "", "x"), std::invalid_argument);

    EXPECT_EQ(Join(", ", std::vector<std::string>{"a", "b", "c"}), "a, b, c");
    EXPECT_EQ(Join("-", std::vector<std::string_view>{"solo"}), "solo");
    EXPECT_EQ(Join("-", std::vector<std::string>{}), "");
}

TEST(StringUtil, ParseIntFollowsInvariantIntegerStyle) {
    const std::vector<std::pair<std::string_view, std::optional<int>>> cases = {
        {"42", 42},
        {"  -17\t", -17},
        {"+7", 7},
        {"-0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"4 2", std::nullopt},
        {"1.0", std::nullopt},
        {"1,000", std::nullopt},
        {"0x1F", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ParseInt(text), expected) << text;
    EXPECT_EQ(ParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
}

TEST(StringUtil, ParseFloatFollowsInvariantFloatStyle) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::pair<std::string_view, std::optional<double>>> cases = {
        {"1.5", 1.5},
        {" -0.25 ", -0.25},
        {"1,234.5", 1234.5},
        {"1,5", 15.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"2.5E-2", 0.025},
        {"+3", 3.0},
        {"1e400", inf},
        {"-1e400", -inf},
        {"1e-400", 0.0},
        {"Infinity", inf},
        {"-infinity", -inf},
        {"", std::nullopt},
        {".", std::nullopt},
        {",5", std::nullopt},
        {"1e", std::nullopt},
        {"1.2.3", std::nullopt},
        {"abc", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ParseDouble(text), expected) << text;
    EXPECT_TRUE(std::isnan(*ParseDouble("NaN")));
    EXPECT_TRUE(std::signbit(*ParseDouble("-0")));
    // Read straight to float, not through double.
    EXPECT_EQ(ParseFloat("0.1"), 0.1f);
    EXPECT_EQ(ParseFloat("3.4028236e38"), std::numeric_limits<float>::infinity());
}

} // namespace
} // namespace Engine
