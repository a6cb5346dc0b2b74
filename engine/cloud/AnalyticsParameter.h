#pragma once
// One named, typed parameter of an analytics event: text, 64-bit integer or double.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace Engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    static AnalyticsParameter Text(std::string name, std::string value) { return {std::move(name), std::move(value)}; }
    static AnalyticsParameter Integer(std::string name, std::int64_t value) { return {std::move(name), value}; }
    static AnalyticsParameter Double(std::string name, double value) { return {std::move(name), value}; }
};

} // namespace Engine
