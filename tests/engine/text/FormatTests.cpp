#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/text/Format.h"

namespace Engine {
namespace {

struct FormatCase {
    std::string_view pattern;
    std::vector<FormatArg> args;
    std::string_view expected;
};

void ExpectAll(const std::vector<FormatCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(FormatList(c.pattern, c.args), c.expected) << "pattern " << c.pattern;
    }
}

TEST(Format, CompositeItemsAlignmentAndBraces) {
    const std::string name = "Ayla";
    ExpectAll({
        {"{0}", {42}, "42"},
        {"{0} and {1}", {"gold", 3}, "gold and 3"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{0}", {std::string_view(name)}, "Ayla"},
        {"{0,5}", {42}, "   42"},
        {"{0,-5}|", {42}, "42   |"},
        {"{0,2}", {12345}, "12345"},
        {"{0 , -6 :F1}|", {2.25}, "2.3   |"},
        {"{0,6:N0}", {-1234}, "-1,234"},
        {"{{{0}}}", {5}, "{5}"},
        {"{{0}}", {5}, "{0}"},
        {"}}{{", {}, "}{"},
        {"{0}", {true}, "True"},
        {"{0}{1}", {false, 'x'}, "Falsex"},
        {"{0:D2}", {"text ignores formats"}, "text ignores formats"},
        {"{0}", {static_cast<const char*>(nullptr)}, ""},
        // Widths count UTF-16 units: "é" is one unit, the emoji two.
        {"[{0,3}]", {"\xC3\xA9"}, "[  \xC3\xA9]"},
        {"[{0,-3}]", {"\xF0\x9F\x98\x80"}, "[\xF0\x9F\x98\x80 ]"},
    });
}

TEST(Format, IntegerFormats) {
    ExpectAll({
        {"{0}", {-7}, "-7"},
        {"{0:D2}", {5}, "05"},
        {"{0:D2}", {-5}, "-05"},
        {"{0:D2}", {123}, "123"},
        {"{0:D5}", {-42}, "-00042"},
        {"{0:d}", {0}, "0"},
        {"{0:00}", {7}, "07"},
        {"{0:00}", {-7}, "-07"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N0}", {-1234567}, "-1,234,567"},
        {"{0:N}", {1234}, "1,234.00"},
        {"{0:N1}", {999}, "999.0"},
        {"{0:F2}", {3}, "3.00"},
        {"{0:P0}", {5}, "500 %"},
        {"{0:#,0}", {1234567}, "1,234,567"},
        {"{0:#,0}", {-1000}, "-1,000"},
        {"{0:#,0}", {0}, "0"},
        {"{0:#}", {0}, ""},
        {"{0:0,000}", {5}, "0,005"},
        {"{0:0,}", {12345}, "12"},
        {"{0:0,,}", {-400}, "0"},
        {"{0:X}", {255}, "FF"},
        {"{0:x4}", {255}, "00ff"},
        {"{0:X}", {-1}, "FFFFFFFF"},
        {"{0:X}", {static_cast<std::int8_t>(-2)}, "FE"},
        {"{0:X}", {static_cast<std::int64_t>(-1)}, "FFFFFFFFFFFFFFFF"},
        {"{0:B}", {5}, "101"},
        {"{0:G2}", {12345}, "1.2E+04"},
        {"{0:E2}", {12345}, "1.23E+004"},
        {"{0:C}", {-5}, "(\xC2\xA4" "5.00)"},
        {"{0}", {std::numeric_limits<std::uint64_t>::max()}, "18446744073709551615"},
        {"{0}", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
        {"{0:N0}", {std::numeric_limits<std::int64_t>::min()}, "-9,223,372,036,854,775,808"},
        {"{0}", {static_cast<std::uint8_t>(200)}, "200"},
        {"{0:0;(0);zero}", {-5}, "(5)"},
        {"{0:0;(0);zero}", {0}, "zero"},
        {"{0:0;(0);zero}", {5}, "5"},
        {"{0:'#'0\\%}", {5}, "#5%"},
    });
}

TEST(Format, FloatingDefaultIsShortestRoundTrip) {
    ExpectAll({
        {"{0}", {0.1}, "0.1"},
        {"{0}", {0.1 + 0.2}, "0.30000000000000004"},
        {"{0}", {3.141592653589793}, "3.141592653589793"},
        {"{0}", {1.0}, "1"},
        {"{0}", {-2.5}, "-2.5"},
        {"{0}", {-0.0}, "-0"},
        {"{0}", {123456789012345.0}, "123456789012345"},
        {"{0}", {1e15}, "1E+15"},
        {"{0}", {1e16}, "1E+16"},
        {"{0}", {1e20}, "1E+20"},
        {"{0}", {1234567890123456.7}, "1234567890123456.8"},
        {"{0}", {0.0001}, "0.0001"},
        {"{0}", {0.00001}, "1E-05"},
        {"{0}", {1.5e-7}, "1.5E-07"},
        {"{0}", {std::numeric_limits<double>::max()}, "1.7976931348623157E+308"},
        {"{0}", {5e-324}, "5E-324"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {1.0f / 3.0f}, "0.33333334"},
        {"{0}", {16777216.0f}, "16777216"},
        {"{0}", {2.5f}, "2.5"},
        {"{0:R}", {0.1}, "0.1"},
        {"{0:G}", {0.1f}, "0.1"},
        {"{0}", {std::nan("")}, "NaN"},
        {"{0:F2}", {std::numeric_limits<double>::infinity()}, "Infinity"},
        {"{0}", {-std::numeric_limits<float>::infinity()}, "-Infinity"},
    });
}

// Standard formats round the exact binary value half away from zero.
TEST(Format, StandardFormatsRoundTheExactValue) {
    ExpectAll({
        {"{0:F0}", {2.5}, "3"},
        {"{0:F0}", {-2.5}, "-3"},
        {"{0:F0}", {0.5}, "1"},
        {"{0:F0}", {1.5}, "2"},
        {"{0:F1}", {0.25}, "0.3"},
        {"{0:F1}", {2.45}, "2.5"},
        {"{0:F1}", {-1.25}, "-1.3"},
        {"{0:F2}", {0.125}, "0.13"},
        {"{0:F2}", {1.005}, "1.00"},
        {"{0:F2}", {2.675}, "2.67"},
        {"{0:F2}", {9.995}, "9.99"},
        {"{0:F2}", {9.9951}, "10.00"},
        {"{0:F2}", {123456789.125}, "123456789.13"},
        {"{0:F}", {0.0}, "0.00"},
        {"{0:F2}", {1.005f}, "1.00"},
        {"{0:F2}", {0.125f}, "0.13"},
        {"{0:F20}", {0.1}, "0.10000000000000000555"},
        {"{0:F0}", {1e21}, "1000000000000000000000"},
        // A negative value that rounds to zero keeps its sign, as .NET Core does.
        {"{0:F1}", {-0.03}, "-0.0"},
        {"{0:N0}", {1234.5}, "1,235"},
        {"{0:N0}", {999.5}, "1,000"},
        {"{0:N1}", {1234.56}, "1,234.6"},
        {"{0:N1}", {-0.05}, "-0.1"},
        {"{0:N2}", {1234567.891}, "1,234,567.89"},
        {"{0:N0}", {1e21}, "1,000,000,000,000,000,000,000"},
        {"{0:P0}", {0.5}, "50 %"},
        {"{0:P0}", {-0.25}, "-25 %"},
        {"{0:P1}", {0.125}, "12.5 %"},
        {"{0:P0}", {0.005}, "1 %"},
        {"{0:P}", {1234.5}, "123,450.00 %"},
        {"{0:E}", {1234.5678}, "1.234568E+003"},
        {"{0:e3}", {-1234.5678}, "-1.235e+003"},
        {"{0:E0}", {0.0}, "0E+000"},
        {"{0:G3}", {1234.5}, "1.23E+03"},
        {"{0:G3}", {0.000123456}, "0.000123"},
        {"{0:G2}", {0.25}, "0.25"},
        {"{0:G1}", {0.25}, "0.3"},
        {"{0:C}", {1234.5}, "\xC2\xA4" "1,234.50"},
    });
}

// Custom patterns see doubles cut to 15 significant digits (floats to 7) before rounding.
TEST(Format, CustomPatterns) {
    ExpectAll({
        {"{0:00}", {7.5}, "08"},
        {"{0:00}", {-7.4}, "-07"},
        {"{0:0.0}", {2.25}, "2.3"},
        {"{0:0.0}", {0.05}, "0.1"},
        {"{0:0.0}", {-1.25}, "-1.3"},
        {"{0:0.00}", {1.005}, "1.01"},
        {"{0:0.00}", {1.005f}, "1.01"},
        {"{0:0.00}", {0.1f}, "0.10"},
        {"{0:0.##}", {1.5}, "1.5"},
        {"{0:0.##}", {2.0}, "2"},
        {"{0:#.##}", {0.5}, ".5"},
        {"{0:0.#}", {0.30000000000000004}, "0.3"},
        {"{0:#,0}", {12.7}, "13"},
        {"{0:#,0}", {-1234567.4}, "-1,234,567"},
        {"{0:#,0.00}", {1234.5}, "1,234.50"},
        {"{0:#,##0.0}", {0.25}, "0.3"},
        {"{0:0%}", {0.256}, "26%"},
        {"{0:0.0%}", {-0.0005}, "-0.1%"},
        {"{0:0.00E+00}", {1234.5}, "1.23E+03"},
        {"{0:0.0e0}", {0.00123}, "1.2e-3"},
        {"{0:0.00}", {0.0}, "0.00"},
        // Negative zero and values rounding to zero keep the sign in the first section.
        {"{0:0}", {-0.1}, "-0"},
        {"{0:0.00}", {-0.0}, "-0.00"},
        {"{0:0;minus 0}", {-3.0}, "minus 3"},
        {"{0:+0;-0;nil}", {0.0}, "nil"},
        {"x{0:\"#\"0}", {9}, "x#9"},
    });
}

TEST(Format, MalformedPatternsThrow) {
    const std::vector<std::string_view> bad = {
        "{0", "{", "}", "a } b", "{x}", "{ 0}", "{-1}", "{0,}", "{0,-}", "{0:D2", "{0:{1}}", "{0} {2}", "{1000000}",
    };
    for (const auto pattern : bad) {
        EXPECT_THROW(Format(pattern, 1, 2), std::invalid_argument) << pattern;
    }
}

TEST(Format, InvalidNumericFormatsThrow) {
    EXPECT_THROW(Format("{0:Z}", 5), std::invalid_argument);
    EXPECT_THROW(Format("{0:D2}", 1.5), std::invalid_argument);
    EXPECT_THROW(Format("{0:X}", 1.5f), std::invalid_argument);
    EXPECT_THROW(ToString(1.0, "F1001"), std::invalid_argument);
}

TEST(Format, TemplateAcceptsEveryArgumentKind) {
    const std::string owned = "own";
    const std::string_view view = "view";
    const short small = -3;
    const unsigned long long big = 10'000'000'000ULL;
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}|{4}|{5}|{6}", owned, view, "lit", small, big, 1.5f, 'c'),
              "own|view|lit|-3|10000000000|1.5|c");
    std::string out = "> ";
    AppendFormat(out, "{0:N1}", 1234.25);
    EXPECT_EQ(out, "> 1,234.3");
}

TEST(ToString, SingleValuesFollowTheSameRules) {
    EXPECT_EQ(ToString(42), "42");
    EXPECT_EQ(ToString(-42L, "D4"), "-0042");
    EXPECT_EQ(ToString(2.5, "F0"), "3");
    EXPECT_EQ(ToString(0.1f), "0.1");
    EXPECT_EQ(ToString(0.5, "P0"), "50 %");
    EXPECT_EQ(ToString(true), "True");
    EXPECT_EQ(ToString(static_cast<std::uint16_t>(65535), "X"), "FFFF");
    EXPECT_EQ(ToString(static_cast<std::int16_t>(-1), "X"), "FFFF");
}

} // namespace
} // namespace Engine
