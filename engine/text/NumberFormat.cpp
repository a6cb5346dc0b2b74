#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

enum class Source { Integer, Single, Double };

// What every format works on: value = 0.DIGITS x 10^scale. Digits carry no leading or trailing
// zeros; no digits means zero. `negative` survives a round to zero only for floating values.
struct Decimal {
    std::string digits;
    int scale = 0;
    bool negative = false;
};

struct Number {
    Source source = Source::Integer;
    bool negative = false;
    std::uint64_t magnitude = 0; // integers
    int bits = 64;
    double value = 0;            // floats, widened exactly
};

[[noreturn]] void ThrowBadFormat(std::string_view format) {
    throw std::invalid_argument("Format specifier was invalid: \"" + std::string(format) + "\"");
}

void TrimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.scale = 0;
}

Decimal FromMagnitude(std::uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative && magnitude != 0;
    if (magnitude == 0) return d;
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    d.digits.assign(buffer, end);
    d.scale = static_cast<int>(d.digits.size());
    TrimTrailingZeros(d);
    return d;
}

// Reads to_chars output ("123.45", "1.5e+20", "7e-05") into digits and scale.
Decimal FromCharsText(const char* begin, const char* end, bool negative) {
    Decimal d;
    d.negative = negative;
    int intDigits = 0;
    bool seenPoint = false;
    int exponent = 0;
    for (const char* p = begin; p != end; ++p) {
        if (*p == '.') {
            seenPoint = true;
        } else if (*p == 'e') {
            std::from_chars(p[1] == '+' ? p + 2 : p + 1, end, exponent);
            break;
        } else {
            d.digits.push_back(*p);
            if (!seenPoint) ++intDigits;
        }
    }
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    d.digits.erase(0, lead);
    d.scale = intDigits - static_cast<int>(lead) + exponent;
    TrimTrailingZeros(d);
    return d;
}

// The full decimal expansion of a finite double: a double m*2^e with m odd has exactly -e
// fractional digits, so fixed notation with that many digits is exact.
Decimal ExactDigits(double value) {
    const bool negative = std::signbit(value);
    value = std::fabs(value);
    if (value == 0) return Decimal{{}, 0, negative};
    int exp2 = 0;
    const double fraction = std::frexp(value, &exp2);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int e = exp2 - 53;
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++e;
    }
    const int fractionDigits = e < 0 ? -e : 0;
    std::array<char, 1500> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, fractionDigits);
    return FromCharsText(buffer.data(), result.ptr, negative);
}

template <class Float>
Decimal ShortestDigits(Float value) {
    const bool negative = std::signbit(value);
    value = std::fabs(value);
    if (value == 0) return Decimal{{}, 0, negative};
    std::array<char, 64> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    return FromCharsText(buffer.data(), result.ptr, negative);
}

// Keeps the first `keep` digits, rounding half away from zero on the first dropped digit.
void RoundAt(Decimal& d, int keep, bool floating) {
    if (keep < 0) {
        d.digits.clear();
    } else if (static_cast<std::size_t>(keep) < d.digits.size()) {
        const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
        d.digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            std::size_t i = d.digits.size();
            while (i > 0 && d.digits[i - 1] == '9') --i;
            if (i == 0) {
                d.digits.assign(1, '1');
                ++d.scale;
            } else {
                d.digits.resize(i);
                ++d.digits[i - 1];
            }
        }
        TrimTrailingZeros(d);
    }
    if (d.digits.empty()) {
        d.scale = 0;
        if (!floating) d.negative = false;
    }
}

Decimal Exact(const Number& n) {
    if (n.source == Source::Integer) return FromMagnitude(n.magnitude, n.negative);
    return ExactDigits(n.value);
}

Decimal Shortest(const Number& n) {
    switch (n.source) {
    case Source::Integer: return FromMagnitude(n.magnitude, n.negative);
    case Source::Single: return ShortestDigits(static_cast<float>(n.value));
    case Source::Double: break;
    }
    return ShortestDigits(n.value);
}

char DigitAt(const Decimal& d, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < d.digits.size() ? d.digits[static_cast<std::size_t>(index)] : '0';
}

void AppendExponent(std::string& out, int exponent, char symbol, int minDigits, bool positiveSign) {
    out += symbol;
    if (exponent < 0) {
        out += '-';
        exponent = -exponent;
    } else if (positiveSign) {
        out += '+';
    }
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, exponent).ptr;
    const auto length = static_cast<int>(end - buffer);
    if (length < minDigits) out.append(static_cast<std::size_t>(minDigits - length), '0');
    out.append(buffer, end);
}

void AppendFixed(std::string& out, const Decimal& d, int fractionDigits, bool grouped) {
    if (d.scale <= 0) {
        out += '0';
    } else {
        for (int place = d.scale, index = 0; place > 0; --place, ++index) {
            out += DigitAt(d, index);
            if (grouped && place > 1 && (place - 1) % 3 == 0) out += ',';
        }
    }
    if (fractionDigits > 0) {
        out += '.';
        for (int i = 0; i < fractionDigits; ++i) out += DigitAt(d, d.scale + i);
    }
}

void AppendGeneral(std::string& out, const Decimal& d, int maxDigits, char expSymbol) {
    int place = d.scale;
    const bool scientific = place > maxDigits || place < -3;
    if (scientific) place = 1;
    std::size_t index = 0;
    if (place > 0) {
        for (; place > 0; --place) out += index < d.digits.size() ? d.digits[index++] : '0';
    } else {
        out += '0';
    }
    if (index < d.digits.size() || place < 0) {
        out += '.';
        for (; place < 0; ++place) out += '0';
        out.append(d.digits, index);
    }
    if (scientific) AppendExponent(out, d.scale - 1, expSymbol, 2, true);
}

void AppendScientific(std::string& out, const Decimal& d, int precision, char expSymbol) {
    out += DigitAt(d, 0);
    if (precision > 0) {
        out += '.';
        for (int i = 1; i <= precision; ++i) out += DigitAt(d, i);
    }
    AppendExponent(out, d.digits.empty() ? 0 : d.scale - 1, expSymbol, 3, true);
}

// Raw two's-complement bits of the integer in its own width, for X and B.
std::uint64_t RawBits(const Number& n) {
    std::uint64_t raw = n.negative ? ~n.magnitude + 1 : n.magnitude;
    if (n.bits < 64) raw &= (std::uint64_t{1} << n.bits) - 1;
    return raw;
}

void AppendPadded(std::string& out, const char* begin, const char* end, int minDigits) {
    const auto length = static_cast<int>(end - begin);
    if (length < minDigits) out.append(static_cast<std::size_t>(minDigits - length), '0');
    out.append(begin, end);
}

// Returns false when `format` is a custom pattern rather than a letter plus optional digits.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    if (format.empty()) {
        letter = 'G';
        precision = -1;
        return true;
    }
    const char first = format[0];
    if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))) return false;
    long long value = -1;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return false;
        value = (value < 0 ? 0 : value * 10) + (format[i] - '0');
        if (value > NumberFormat::MaxPrecision) {
            throw std::invalid_argument("Format precision above " + std::to_string(NumberFormat::MaxPrecision) + ": \"" + std::string(format) + "\"");
        }
    }
    letter = first;
    precision = static_cast<int>(value);
    return true;
}

void AppendStandard(std::string& out, const Number& n, char letter, int precision, std::string_view format) {
    const bool floating = n.source != Source::Integer;
    const bool lower = letter >= 'a';
    const char upper = lower ? static_cast<char>(letter - 'a' + 'A') : letter;
    switch (upper) {
    case 'D': {
        if (floating) ThrowBadFormat(format);
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, n.magnitude).ptr;
        if (n.negative) out += '-';
        AppendPadded(out, buffer, end, precision);
        return;
    }
    case 'X':
    case 'B': {
        if (floating) ThrowBadFormat(format);
        char buffer[72];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, RawBits(n), upper == 'X' ? 16 : 2).ptr;
        if (upper == 'X' && !lower) std::transform(buffer, end, buffer, [](char c) { return c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c; });
        AppendPadded(out, buffer, end, precision);
        return;
    }
    case 'G':
    case 'R': {
        Decimal d;
        int maxDigits = 0;
        if (upper == 'R') precision = -1;
        if (precision > 0) {
            d = Exact(n);
            RoundAt(d, precision, floating);
            maxDigits = precision;
        } else {
            d = Shortest(n);
            const int defaultDigits = n.source == Source::Integer ? d.scale : n.source == Source::Single ? 7 : 15;
            maxDigits = std::max(static_cast<int>(d.digits.size()), defaultDigits);
        }
        if (d.negative) out += '-';
        AppendGeneral(out, d, maxDigits, lower ? 'e' : 'E');
        return;
    }
    case 'E': {
        if (precision < 0) precision = 6;
        Decimal d = Exact(n);
        RoundAt(d, precision + 1, floating);
        if (d.negative) out += '-';
        AppendScientific(out, d, precision, lower ? 'e' : 'E');
        return;
    }
    case 'F':
    case 'N':
    case 'P':
    case 'C': {
        if (precision < 0) precision = 2;
        Decimal d = Exact(n);
        if (upper == 'P' && !d.digits.empty()) d.scale += 2;
        RoundAt(d, d.scale + precision, floating);
        if (upper == 'C') {
            // Invariant currency: "¤1,234.50" and "(¤1,234.50)".
            out += d.negative ? "(\xC2\xA4" : "\xC2\xA4";
            AppendFixed(out, d, precision, true);
            if (d.negative) out += ')';
            return;
        }
        if (d.negative) out += '-';
        AppendFixed(out, d, precision, upper != 'F');
        if (upper == 'P') out += " %";
        return;
    }
    default: ThrowBadFormat(format);
    }
}

// Start of section 0, 1 or 2 of a "positive;negative;zero" pattern; 0 when that section is
// missing or empty, so the first section applies.
std::size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    std::size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i++];
        if (ch == '\'' || ch == '"') {
            while (i < format.size() && format[i] != ch) ++i;
            if (i < format.size()) ++i;
        } else if (ch == '\\') {
            if (i < format.size()) ++i;
        } else if (ch == ';') {
            if (--section != 0) continue;
            if (i < format.size() && format[i] != ';') return i;
            return 0;
        }
    }
    return 0;
}

constexpr std::string_view PerMille = "\xE2\x80\xB0";

void AppendCustom(std::string& out, Decimal d, bool floating, std::string_view format) {
    std::size_t section = FindSection(format, d.digits.empty() ? 2 : d.negative ? 1 : 0);
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = INT_MAX;
    int lastDigit = 0;
    bool thousandSeps = false;
    bool scientific = false;

    for (;;) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = INT_MAX;
        lastDigit = 0;
        thousandSeps = false;
        scientific = false;
        int scaleAdjust = 0;
        int thousandPos = -1;
        int thousandCount = 0;

        std::size_t i = section;
        while (i < format.size() && format[i] != ';') {
            const char ch = format[i++];
            switch (ch) {
            case '#': ++digitCount; break;
            case '0':
                if (firstDigit == INT_MAX) firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                // Commas right before the decimal point divide by 1000; any other comma among the
                // integer placeholders turns grouping on.
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%': scaleAdjust += 2; break;
            case '\'':
            case '"':
                while (i < format.size() && format[i] != ch) ++i;
                if (i < format.size()) ++i;
                break;
            case '\\':
                if (i < format.size()) ++i;
                break;
            case 'E':
            case 'e':
                if ((i < format.size() && format[i] == '0') ||
                    (i + 1 < format.size() && (format[i] == '+' || format[i] == '-') && format[i + 1] == '0')) {
                    while (++i < format.size() && format[i] == '0') {}
                    scientific = true;
                }
                break;
            default:
                if (format.substr(i - 1, PerMille.size()) == PerMille) {
                    scaleAdjust += 3;
                    i += PerMille.size() - 1;
                }
                break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;
            } else {
                thousandSeps = true;
            }
        }

        if (!d.digits.empty()) {
            d.scale += scaleAdjust;
            RoundAt(d, scientific ? digitCount : d.scale + digitCount - decimalPos, floating);
            if (d.digits.empty()) {
                const std::size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            if (!floating) d.negative = false;
            d.scale = 0;
        }
        break;
    }

    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int place = scientific ? decimalPos : std::max(d.scale, decimalPos);
    int adjust = scientific ? 0 : d.scale - decimalPos;

    // Only the first section adds a sign; the others spell it out themselves.
    if (d.negative && section == 0) out += '-';

    std::size_t next = 0;
    const auto group = [&] {
        if (thousandSeps && place > 1 && (place - 1) % 3 == 0) out += ',';
    };
    bool decimalWritten = false;
    std::size_t i = section;
    while (i < format.size() && format[i] != ';') {
        const char ch = format[i++];
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More integer digits than placeholders: they all go before the first placeholder.
            for (; adjust > 0; --adjust, --place) {
                out += next < d.digits.size() ? d.digits[next++] : '0';
                group();
            }
        }
        switch (ch) {
        case '#':
        case '0': {
            char digit = 0;
            if (adjust < 0) {
                ++adjust;
                digit = place <= firstDigit ? '0' : 0;
            } else if (next < d.digits.size()) {
                digit = d.digits[next++];
            } else {
                digit = place > lastDigit ? '0' : 0;
            }
            if (digit != 0) {
                out += digit;
                group();
            }
            --place;
            break;
        }
        case '.':
            if (place != 0 || decimalWritten) break;
            if (lastDigit < 0 || (decimalPos < digitCount && next < d.digits.size())) {
                out += '.';
                decimalWritten = true;
            }
            break;
        case ',': break;
        case '\'':
        case '"':
            while (i < format.size() && format[i] != ch) out += format[i++];
            if (i < format.size()) ++i;
            break;
        case '\\':
            if (i < format.size()) out += format[i++];
            break;
        case 'E':
        case 'e': {
            if (!scientific) {
                out += ch;
                if (i < format.size() && (format[i] == '+' || format[i] == '-')) out += format[i++];
                while (i < format.size() && format[i] == '0') out += format[i++];
                break;
            }
            bool positiveSign = false;
            int zeros = 0;
            if (i < format.size() && format[i] == '0') {
                ++zeros;
            } else if (i + 1 < format.size() && format[i] == '+' && format[i + 1] == '0') {
                positiveSign = true;
            } else if (!(i + 1 < format.size() && format[i] == '-' && format[i + 1] == '0')) {
                out += ch;
                break;
            }
            while (++i < format.size() && format[i] == '0') ++zeros;
            AppendExponent(out, d.digits.empty() ? 0 : d.scale - decimalPos, ch, std::min(zeros, 10), positiveSign);
            scientific = false;
            break;
        }
        default: out += ch; break;
        }
    }
}

void AppendNumber(std::string& out, const Number& n, std::string_view format) {
    if (n.source != Source::Integer && !std::isfinite(n.value)) {
        out += std::isnan(n.value) ? "NaN" : n.value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    char letter = 0;
    int precision = -1;
    if (ParseStandard(format, letter, precision)) {
        AppendStandard(out, n, letter, precision, format);
        return;
    }
    Decimal d = Exact(n);
    if (n.source != Source::Integer) RoundAt(d, n.source == Source::Double ? 15 : 7, true);
    AppendCustom(out, std::move(d), n.source != Source::Integer, format);
}

} // namespace

void NumberFormat::AppendSigned(std::string& out, std::int64_t value, std::string_view format, int bits) {
    Number n;
    n.negative = value < 0;
    n.magnitude = n.negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    n.bits = bits;
    AppendNumber(out, n, format);
}

void NumberFormat::AppendUnsigned(std::string& out, std::uint64_t value, std::string_view format, int bits) {
    Number n;
    n.magnitude = value;
    n.bits = bits;
    AppendNumber(out, n, format);
}

void NumberFormat::AppendDouble(std::string& out, double value, std::string_view format) {
    Number n;
    n.source = Source::Double;
    n.value = value;
    AppendNumber(out, n, format);
}

void NumberFormat::AppendFloat(std::string& out, float value, std::string_view format) {
    Number n;
    n.source = Source::Single;
    n.value = value;
    AppendNumber(out, n, format);
}

std::string NumberFormat::FormatSigned(std::int64_t value, std::string_view format, int bits) {
    std::string out;
    AppendSigned(out, value, format, bits);
    return out;
}

std::string NumberFormat::FormatUnsigned(std::uint64_t value, std::string_view format, int bits) {
    std::string out;
    AppendUnsigned(out, value, format, bits);
    return out;
}

std::string NumberFormat::FormatDouble(double value, std::string_view format) {
    std::string out;
    AppendDouble(out, value, format);
    return out;
}

std::string NumberFormat::FormatFloat(float value, std::string_view format) {
    std::string out;
    AppendFloat(out, value, format);
    return out;
}

} // namespace Engine
