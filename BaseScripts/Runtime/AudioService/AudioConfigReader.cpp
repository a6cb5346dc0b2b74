#include "BaseScripts/Runtime/AudioService/AudioConfigReader.h"

#include <cmath>
#include <sstream>

#include "engine/core/Log.h"

namespace Tovane::BaseServices::Audio {

namespace {
std::string Number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
std::string RangeText(double min, double max) {
    bool lowOpen = min <= -std::numeric_limits<float>::max(), highOpen = max >= std::numeric_limits<float>::max();
    if (lowOpen && highOpen) return "a finite number";
    if (highOpen) return "a number of at least " + Number(min);
    if (lowOpen) return "a number of at most " + Number(max);
    return "a number from " + Number(min) + " to " + Number(max);
}
} // namespace

bool AudioConfigReader::Fail(const std::string& path, const std::string& what) {
    if (error.empty()) error = file + ": " + (path.empty() ? "" : path + ": ") + what;
    return false;
}

std::string AudioConfigReader::Join(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

bool AudioConfigReader::Object(const Json& value, const std::string& path, std::initializer_list<const char*> known) {
    return Object(value, path, std::vector<std::string>(known.begin(), known.end()));
}

bool AudioConfigReader::Object(const Json& value, const std::string& path, const std::vector<std::string>& known) {
    if (!value.is_object()) return Fail(path, "expected an object, found " + std::string(value.type_name()));
    for (auto it = value.begin(); it != value.end(); ++it) {
        bool listed = false;
        for (const auto& k : known) listed = listed || it.key() == k;
        if (!listed) Engine::Log::Warning(file + ": " + Join(path, it.key()) + ": unknown field, ignored");
    }
    return true;
}

bool AudioConfigReader::Bool(const Json& obj, const char* key, const std::string& path, bool& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_boolean()) return Fail(Join(path, key), "expected a boolean, found " + it->dump());
    out = it->get<bool>();
    return true;
}

bool AudioConfigReader::Float(const Json& obj, const char* key, const std::string& path, float& out, float min, float max) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_number()) return Fail(Join(path, key), "expected a number, found " + it->dump());
    double v = it->get<double>();
    if (!std::isfinite(v) || v < min || v > max)
        return Fail(Join(path, key), "expected " + RangeText(min, max) + ", found " + it->dump());
    out = static_cast<float>(v);
    return true;
}

bool AudioConfigReader::Int(const Json& obj, const char* key, const std::string& path, std::int64_t& out, std::int64_t min,
                            std::int64_t max) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_number_integer()) return Fail(Join(path, key), "expected an integer, found " + it->dump());
    // Unsigned values beyond the signed range are out of range for every field here.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(max))
        return Fail(Join(path, key), "expected an integer from " + std::to_string(min) + " to " + std::to_string(max) + ", found " + it->dump());
    std::int64_t v = it->get<std::int64_t>();
    if (v < min || v > max)
        return Fail(Join(path, key), "expected an integer from " + std::to_string(min) + " to " + std::to_string(max) + ", found " + it->dump());
    out = v;
    return true;
}

bool AudioConfigReader::String(const Json& obj, const char* key, const std::string& path, std::string& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (it->is_null()) {
        out.clear();
        return true;
    }
    if (!it->is_string()) return Fail(Join(path, key), "expected a string, found " + it->dump());
    out = it->get<std::string>();
    return true;
}

bool AudioConfigReader::StringList(const Json& obj, const char* key, const std::string& path, std::vector<std::string>& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_array()) return Fail(Join(path, key), "expected an array of strings, found " + std::string(it->type_name()));
    std::vector<std::string> items;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const Json& item = (*it)[i];
        if (!item.is_string()) return Fail(Index(Join(path, key), i), "expected a string, found " + item.dump());
        items.push_back(item.get<std::string>());
    }
    out = std::move(items);
    return true;
}

} // namespace Tovane::BaseServices::Audio
