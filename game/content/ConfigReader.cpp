/*
 * Reads a JSON object member by member and throws ConfigError, naming the file and the dotted
 * path, at the first problem. Member notes each name asked for, and Finish refuses any member that
 * was never asked for. Nested objects and list entries get their own reader, which is finished
 * once the callback returns; whoever creates a reader directly has to call Finish after the last
 * read.
 */
#include "game/content/ConfigReader.h"

#include <utility>

#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace Quellor::Game {

namespace {

// Keeps messages short: text over 40 characters becomes its first 37 plus three dots, 40 in all.
std::string Describe(const Engine::Json& json) {
    std::string text = Engine::DumpJson(json);
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

} // namespace

// The base class is initialised before the members, so the message is built before file and path
// are moved away. An empty path is left out of the text, giving "file: message".
ConfigError::ConfigError(std::string file, std::string path, const std::string& message)
    : std::runtime_error(file + ": " + (path.empty() ? std::string() : path + ": ") + message), file(std::move(file)),
      path(std::move(path)) {}

ConfigReader::ConfigReader(const Engine::Json& object, std::string file, std::string path)
    : object(object), file(std::move(file)), path(std::move(path)) {
    // The parameter path has been moved from by now, hence this->path for the member.
    if (!object.is_object()) FailType(this->path, "an object", object);
}

// Errors carry the relative path and no member path, because they concern the file as a whole.
Engine::Json ConfigReader::ReadAssetFile(const std::string& relativePath) {
    const std::string fullPath = Engine::Paths::Combine(Engine::Paths::AssetsPath(), relativePath);
    const Engine::FileReadResult read = Engine::Files::ReadAllBytes(fullPath);
    if (read.status == Engine::FileStatus::NotFound) throw ConfigError(relativePath, "", "file not found");
    if (!read.Ok()) throw ConfigError(relativePath, "", "cannot be read: " + read.error);
    std::string error;
    auto json = Engine::ParseJson(read.data, &error);
    if (!json) throw ConfigError(relativePath, "", "is not valid JSON: " + error);
    return std::move(*json);
}

// Does not mark the name as seen, so a member that is only tested here is still refused by Finish.
bool ConfigReader::Has(std::string_view name) const {
    return object.find(name) != object.end();
}

const Engine::Json* ConfigReader::Member(std::string_view name) const {
    // Marked before the lookup, whether or not the member exists. Every read must go through here
    // for Finish to accept the field.
    seen.emplace(name);
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

std::string ConfigReader::ChildPath(std::string_view name) const {
    // An empty name stands for the object itself, so a failure can be reported on the whole
    // object.
    if (name.empty()) return path;
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

void ConfigReader::Object(std::string_view name, const std::function<void(ConfigReader&)>& read) {
    const Engine::Json* member = Member(name);
    if (member == nullptr) Fail(name, "is missing");
    // A member that is present but null or of another type is refused by the child's constructor.
    ConfigReader child(*member, file, ChildPath(name));
    read(child);
    child.Finish();
}

void ConfigReader::Objects(std::string_view name, ListRule rule,
                           const std::function<void(ConfigReader&, std::size_t)>& read) {
    if (!OptionalObjects(name, rule, read)) Fail(name, "is missing");
}

bool ConfigReader::OptionalObjects(std::string_view name, ListRule rule,
                                   const std::function<void(ConfigReader&, std::size_t)>& read) {
    const Engine::Json* member = Member(name);
    if (member == nullptr) return false;
    const std::string at = ChildPath(name);
    if (!member->is_null() && !member->is_array()) FailType(at, "an array", *member);
    // An explicit null counts as an empty list, which NonEmpty refuses. An absent member has
    // already returned false above, whatever the rule.
    const std::size_t count = member->is_null() ? 0 : member->size();
    if (rule == ListRule::NonEmpty && count == 0) FailPath(at, "must not be empty");
    for (std::size_t i = 0; i < count; ++i) {
        // Paths build up level by level: field id in the third entry of levels is reported as
        // levels[2].id.
        ConfigReader child((*member)[i], file, at + "[" + std::to_string(i) + "]");
        read(child, i);
        child.Finish();
    }
    return true;
}

void ConfigReader::Fail(std::string_view name, const std::string& message) const {
    FailPath(ChildPath(name), message);
}

void ConfigReader::FailAt(std::string_view name, std::size_t index, const std::string& message) const {
    FailPath(ChildPath(name) + "[" + std::to_string(index) + "]", message);
}

void ConfigReader::Finish() const {
    for (auto it = object.begin(); it != object.end(); ++it)
        if (seen.find(it.key()) == seen.end()) Fail(it.key(), "is not a known field");
}

void ConfigReader::FailPath(const std::string& at, const std::string& message) const {
    throw ConfigError(file, at, message);
}

void ConfigReader::FailType(const std::string& at, std::string_view expected, const Engine::Json& found) const {
    FailPath(at, "expected " + std::string(expected) + ", found " + Describe(found));
}

std::int64_t ConfigReader::ReadInteger(const Engine::Json& json, const std::string& at, std::int64_t min,
                                       std::int64_t max) const {
    std::int64_t value = 0;
    if (json.is_number_integer()) {
        // Checked while still unsigned, because converting first could wrap a huge value into the
        // range: 18446744073709551615 would become -1.
        if (json.is_number_unsigned() && json.get<std::uint64_t>() > static_cast<std::uint64_t>(max))
            FailPath(at, "is out of range");
        value = json.get<std::int64_t>();
    } else if (json.is_number_float()) {
        const double d = json.get<double>();
        // A whole number written as 3.0 is accepted and 3.5 is refused. Infinity equals its own
        // floor, so it needs the separate finite test.
        if (d != std::floor(d) || !std::isfinite(d)) FailType(at, "an integer", json);
        if (d < static_cast<double>(min) || d > static_cast<double>(max)) FailPath(at, "is out of range");
        value = static_cast<std::int64_t>(d);
    } else {
        FailType(at, "an integer", json);
    }
    // Integers stored without a fraction get their lower bound checked only here.
    if (value < min || value > max) FailPath(at, "is out of range");
    return value;
}

double ConfigReader::ReadNumber(const Engine::Json& json, const std::string& at) const {
    if (!json.is_number()) FailType(at, "a number", json);
    const double value = json.get<double>();
    if (!std::isfinite(value)) FailPath(at, "must be finite");
    return value;
}

} // namespace Quellor::Game
