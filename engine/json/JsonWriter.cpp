#include "engine/json/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Engine {

Json JsonWriter::FloatToJson(float value) {
    if (!std::isfinite(value)) return DoubleToJson(value);
    std::array<char, 32> text;
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    double widened = 0;
    std::from_chars(text.data(), end, widened);
    return widened;
}

Json JsonWriter::DoubleToJson(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return value;
}

std::string JsonWriter::DateTimeText(const DateTime& value) {
    return value.ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK");
}

} // namespace Engine
