#pragma once
// Number-to-text conversion with .NET's invariant-culture rules: the standard formats
// (C, D, E, F, G, N, P, R, X, B, each with an optional precision) and custom patterns like "#,0.00".
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// Formatting rules worth knowing:
// - No format (or "G"/"R"): integers in decimal; doubles and floats as the shortest text that reads
//   back to the same value, in exponent form when the decimal exponent is >= 15 (7 for float) or
//   below -5 ("1E+15", "1E-05"). Negative zero keeps its sign ("-0").
// - F, N, P, E, C and G with a precision round the exact binary value half away from zero
//   (2.5 -> "3", but 1.005 -> "1.00" because 1.005 is really 1.00499...).
// - Custom patterns first cut doubles to 15 significant digits (floats to 7), so 1.005 with "0.00"
//   gives "1.01".
// - An unknown standard letter (or D/X/B on a floating value) throws std::invalid_argument, as does a
//   precision above MaxPrecision.
class NumberFormat {
public:
    static constexpr int MaxPrecision = 1000;

    // `bits` is the width of the caller's integer type: X and B show negatives in that width.
    static void AppendSigned(std::string& out, std::int64_t value, std::string_view format, int bits = 64);
    static void AppendUnsigned(std::string& out, std::uint64_t value, std::string_view format, int bits = 64);
    static void AppendDouble(std::string& out, double value, std::string_view format);
    static void AppendFloat(std::string& out, float value, std::string_view format);

    static std::string FormatSigned(std::int64_t value, std::string_view format = {}, int bits = 64);
    static std::string FormatUnsigned(std::uint64_t value, std::string_view format = {}, int bits = 64);
    static std::string FormatDouble(double value, std::string_view format = {});
    static std::string FormatFloat(float value, std::string_view format = {});
};

} // namespace Engine
