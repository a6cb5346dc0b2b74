#include "engine/json/AssetReader.h"

#include <iomanip>
#include <sstream>
#include <utility>

namespace Engine {

namespace {

// Writes at most `budget` characters of `json`'s compact text; never walks
// further than that, so a deep or huge value cannot blow a refusal message up.
void DescribeInto(const Json& json, std::string& out, std::size_t budget) {
    if (out.size() > budget) return;
    if (json.is_array() || json.is_object()) {
        const bool isObject = json.is_object();
        out += isObject ? '{' : '[';
        bool first = true;
        for (auto it = json.begin(); it != json.end() && out.size() <= budget; ++it) {
            if (!first) out += ',';
            first = false;
            if (isObject) out += DumpJson(Json(it.key())) + ":";
            DescribeInto(*it, out, budget);
        }
        out += isObject ? '}' : ']';
    } else {
        out += DumpJson(json);
    }
}

std::string Describe(const Json& json) {
    std::string text;
    DescribeInto(json, text, 40);
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

// The deepest nesting of arrays and objects in `text`, stopping once it passes
// `limit`; strings are skipped so brackets inside them do not count.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

} // namespace

AssetError::AssetError(std::string file, std::string path, const std::string& message)
    : std::runtime_error(file + ": " + (path.empty() ? std::string() : path + ": ") + message), file(std::move(file)),
      path(std::move(path)) {}

AssetReader::AssetReader(const Engine::Json& object, std::string file, std::string path)
    : object(object), file(std::move(file)), path(std::move(path)) {
    if (!object.is_object()) FailType(this->path, "an object", object);
}

Json AssetReader::Parse(std::string_view text, const std::string& file) {
    if (NestingDepth(text, MaxDepth) > MaxDepth)
        throw AssetError(file, "", "nests deeper than " + std::to_string(MaxDepth) + " levels");
    std::string error;
    auto json = ParseJson(text, &error);
    if (!json) throw AssetError(file, "", "is not valid JSON: " + error);
    return std::move(*json);
}

bool AssetReader::Has(std::string_view name) const { return object.find(name) != object.end(); }

const Json* AssetReader::Member(std::string_view name) const {
    seen.emplace(name);
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

std::string AssetReader::ChildPath(std::string_view name) const {
    if (name.empty()) return path;
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

void AssetReader::Object(std::string_view name, const std::function<void(AssetReader&)>& read) {
    const Engine::Json* member = Member(name);
    if (member == nullptr) Fail(name, "is missing");
    AssetReader child(*member, file, ChildPath(name));
    read(child);
    child.Finish();
}

bool AssetReader::OptionalObject(std::string_view name, const std::function<void(AssetReader&)>& read) {
    const Engine::Json* member = Member(name);
    if (member == nullptr || member->is_null()) return false;
    AssetReader child(*member, file, ChildPath(name));
    read(child);
    child.Finish();
    return true;
}

void AssetReader::Objects(std::string_view name, ListRule rule, const std::function<void(AssetReader&, std::size_t)>& read) {
    if (!OptionalObjects(name, rule, read)) Fail(name, "is missing");
}

bool AssetReader::OptionalObjects(std::string_view name, ListRule rule,
                                  const std::function<void(AssetReader&, std::size_t)>& read) {
    const Engine::Json* member = Member(name);
    if (member == nullptr) return false;
    const std::string at = ChildPath(name);
    if (!member->is_null() && !member->is_array()) FailType(at, "an array", *member);
    const std::size_t count = member->is_null() ? 0 : member->size();
    if (rule == ListRule::NonEmpty && count == 0) FailPath(at, "must not be empty");
    for (std::size_t i = 0; i < count; ++i) {
        AssetReader child((*member)[i], file, at + "[" + std::to_string(i) + "]");
        read(child, i);
        child.Finish();
    }
    return true;
}

void AssetReader::Fail(std::string_view name, const std::string& message) const { FailPath(ChildPath(name), message); }

void AssetReader::FailAt(std::string_view name, std::size_t index, const std::string& message) const {
    FailPath(ChildPath(name) + "[" + std::to_string(index) + "]", message);
}

void AssetReader::Finish() const {
    for (auto it = object.begin(); it != object.end(); ++it)
        if (seen.find(it.key()) == seen.end()) Fail(it.key(), "is not a known field");
}

void AssetReader::FailPath(const std::string& at, const std::string& message) const { throw AssetError(file, at, message); }

void AssetReader::FailType(const std::string& at, std::string_view expected, const Engine::Json& found) const {
    FailPath(at, "expected " + std::string(expected) + ", found " + Describe(found));
}

void AssetReader::FailRange(const std::string& at, double min, double max, bool integer, const Engine::Json& found) const {
    auto number = [](double v) {
        std::ostringstream out;
        out << std::setprecision(10) << v;
        return out.str();
    };
    const bool lowOpen = min <= -std::numeric_limits<float>::max();
    const bool highOpen = max >= std::numeric_limits<float>::max();
    std::string range;
    if (integer)
        range = "an integer from " + number(min) + " to " + number(max);
    else if (lowOpen && highOpen)
        range = "a finite number";
    else if (highOpen)
        range = "a number of at least " + number(min);
    else if (lowOpen)
        range = "a number of at most " + number(max);
    else
        range = "a number from " + number(min) + " to " + number(max);
    FailType(at, range, found);
}

std::int64_t AssetReader::ReadInteger(const Engine::Json& json, const std::string& at, std::int64_t min, std::int64_t max) const {
    std::int64_t value = 0;
    if (json.is_number_integer()) {
        if (json.is_number_unsigned() && json.get<std::uint64_t>() > static_cast<std::uint64_t>(max))
            FailPath(at, "is out of range");
        value = json.get<std::int64_t>();
    } else if (json.is_number_float()) {
        const double d = json.get<double>();
        if (d != std::floor(d) || !std::isfinite(d)) FailType(at, "an integer", json);
        if (d < static_cast<double>(min) || d > static_cast<double>(max)) FailPath(at, "is out of range");
        value = static_cast<std::int64_t>(d);
    } else {
        FailType(at, "an integer", json);
    }
    if (value < min || value > max) FailPath(at, "is out of range");
    return value;
}

double AssetReader::ReadNumber(const Engine::Json& json, const std::string& at) const {
    if (!json.is_number()) FailType(at, "a number", json);
    const double value = json.get<double>();
    if (!std::isfinite(value)) FailPath(at, "must be finite");
    return value;
}

float AssetReader::ReadFloat(const Engine::Json& json, const std::string& at) const {
    const double value = ReadNumber(json, at);
    if (std::fabs(value) > std::numeric_limits<float>::max()) FailPath(at, "is out of range for a float");
    return static_cast<float>(value);
}

Vector3 AssetReader::ReadVector(const Engine::Json& json, const std::string& at, bool withZ) const {
    Vector3 v;
    AssetReader coordinates(json, file, at);
    coordinates.Optional("x", v.x);
    coordinates.Optional("y", v.y);
    if (withZ) coordinates.Optional("z", v.z);
    coordinates.Finish();
    return v;
}

} // namespace Engine
