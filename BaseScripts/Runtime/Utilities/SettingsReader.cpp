#include "BaseScripts/Runtime/Utilities/SettingsReader.h"

#include <cmath>
#include <limits>

#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace Tovane::BaseServices::Utilities {

SettingsReader::SettingsReader(const Engine::Json& object, std::string file, std::string path)
    : object(object), file(std::move(file)), path(std::move(path)) {
    if (!object.is_object()) FailType({}, "an object");
}

Engine::Json SettingsReader::ReadAssetFile(const std::string& relativePath) {
    const std::string fullPath = Engine::Paths::Combine(Engine::Paths::AssetsPath(), relativePath);
    const Engine::FileReadResult read = Engine::Files::ReadAllBytes(fullPath);
    if (read.status == Engine::FileStatus::NotFound) throw SettingsError(relativePath + ": file not found");
    if (!read.Ok()) throw SettingsError(relativePath + ": cannot be read: " + read.error);
    std::string error;
    auto json = Engine::ParseJson(read.data, &error);
    if (!json) throw SettingsError(relativePath + ": is not valid JSON: " + error);
    return std::move(*json);
}

const Engine::Json* SettingsReader::Member(std::string_view name) {
    seen.emplace(name);
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

std::string SettingsReader::ChildPath(std::string_view name) const {
    if (name.empty()) return path;
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

void SettingsReader::Fail(std::string_view name, const std::string& message) const {
    const std::string at = ChildPath(name);
    throw SettingsError(file + ": " + (at.empty() ? std::string() : at + ": ") + message);
}

void SettingsReader::FailType(std::string_view name, std::string_view expected) const {
    Fail(name, "expected " + std::string(expected));
}

bool SettingsReader::Read(std::string_view name, bool& out) {
    const Engine::Json* member = Member(name);
    if (member == nullptr) return false;
    if (!member->is_boolean()) FailType(name, "a boolean");
    out = member->get<bool>();
    return true;
}

bool SettingsReader::Read(std::string_view name, int& out) {
    const Engine::Json* member = Member(name);
    if (member == nullptr) return false;
    if (member->is_number_integer()) {
        const auto value = member->get<std::int64_t>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            Fail(name, "is out of range for a 32-bit integer");
        out = static_cast<int>(value);
    } else if (member->is_number_unsigned()) {
        Fail(name, "is out of range for a 32-bit integer");
    } else {
        FailType(name, "an integer");
    }
    return true;
}

bool SettingsReader::Read(std::string_view name, float& out) {
    const Engine::Json* member = Member(name);
    if (member == nullptr) return false;
    if (!member->is_number()) FailType(name, "a number");
    const double value = member->get<double>();
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        Fail(name, "is out of range for a float");
    out = static_cast<float>(value);
    return true;
}

bool SettingsReader::Read(std::string_view name, std::string& out) {
    const Engine::Json* member = Member(name);
    if (member == nullptr) return false;
    if (member->is_null()) {
        out.clear();
    } else {
        if (!member->is_string()) FailType(name, "a string");
        out = member->get_ref<const std::string&>();
    }
    return true;
}

bool SettingsReader::Read(std::string_view name, std::vector<std::string>& out) {
    const Engine::Json* member = Member(name);
    if (member == nullptr) return false;
    out.clear();
    if (member->is_null()) return true;
    if (!member->is_array()) FailType(name, "an array");
    for (std::size_t i = 0; i < member->size(); ++i) {
        if (!(*member)[i].is_string()) Fail(std::string(name) + "[" + std::to_string(i) + "]", "expected a string");
        out.push_back((*member)[i].get<std::string>());
    }
    return true;
}

bool SettingsReader::Read(std::string_view name, Engine::Vector2& out) {
    Engine::Vector3 v(out.x, out.y, 0);
    bool found = false;
    ReadObject(name, [&](SettingsReader& r) {
        found = true;
        v = {};
        r.Read("x", v.x);
        r.Read("y", v.y);
    });
    if (found) out = {v.x, v.y};
    return found;
}

bool SettingsReader::Read(std::string_view name, Engine::Vector3& out) {
    bool found = false;
    ReadObject(name, [&](SettingsReader& r) {
        found = true;
        out = {};
        r.Read("x", out.x);
        r.Read("y", out.y);
        r.Read("z", out.z);
    });
    return found;
}

Engine::PrefabRef SettingsReader::ReadTemplate(std::string_view name) {
    std::string templateName;
    Read(name, templateName);
    if (templateName.empty()) return nullptr;
    if (!Engine::Prefabs::Has(templateName)) Fail(name, "no object template is registered as '" + templateName + "'");
    return Engine::Prefabs::Find(templateName);
}

bool SettingsReader::ReadObject(std::string_view name, const std::function<void(SettingsReader&)>& read) {
    const Engine::Json* member = Member(name);
    if (member == nullptr || member->is_null()) return false;
    if (!member->is_object()) FailType(name, "an object");
    SettingsReader child(*member, file, ChildPath(name));
    read(child);
    child.Finish();
    return true;
}

bool SettingsReader::ReadObjects(std::string_view name,
                                 const std::function<void(SettingsReader&, std::size_t)>& read) {
    const Engine::Json* member = Member(name);
    if (member == nullptr) return false;
    if (member->is_null()) return true;
    if (!member->is_array()) FailType(name, "an array");
    const std::string at = ChildPath(name);
    for (std::size_t i = 0; i < member->size(); ++i) {
        const std::string itemPath = at + "[" + std::to_string(i) + "]";
        if (!(*member)[i].is_object()) throw SettingsError(file + ": " + itemPath + ": expected an object");
        SettingsReader child((*member)[i], file, itemPath);
        read(child, i);
        child.Finish();
    }
    return true;
}

void SettingsReader::Finish() const {
    for (auto it = object.begin(); it != object.end(); ++it)
        if (seen.find(it.key()) == seen.end()) Fail(it.key(), "is not a known field");
}

} // namespace Tovane::BaseServices::Utilities
