#pragma once
// Reads one JSON object of a settings asset into typed fields, strictly: a value of the wrong type
// or range, and a member that no field reads, are refused with SettingsError naming the file and
// the JSON path. Members that are absent keep the defaults of a new asset.
#include <cstddef>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/json/Json.h"

namespace Tovane::BaseServices::Utilities {

class SettingsError : public std::runtime_error {
public:
    explicit SettingsError(const std::string& message) : std::runtime_error(message) {}
};

class SettingsReader {
public:
    // `object` must outlive the reader; a value that is not an object is refused at once.
    SettingsReader(const Engine::Json& object, std::string file, std::string path = {});

    // The parsed document of an asset, by its path under the assets folder; refused with
    // SettingsError when missing, unreadable or not JSON.
    static Engine::Json ReadAssetFile(const std::string& relativePath);

    const std::string& File() const { return file; }

    // Each Read keeps `out` when the member is absent and returns whether it was there.
    bool Read(std::string_view name, bool& out);
    bool Read(std::string_view name, int& out);
    bool Read(std::string_view name, float& out);
    // A null member reads as an empty text.
    bool Read(std::string_view name, std::string& out);
    // An array of texts; null reads as empty.
    bool Read(std::string_view name, std::vector<std::string>& out);
    // {"x": 1, "y": 2} and {"x": 1, "y": 2, "z": 3}; missing coordinates are 0.
    bool Read(std::string_view name, Engine::Vector2& out);
    bool Read(std::string_view name, Engine::Vector3& out);

    // An object template by its registered name; null when absent, null or empty. A name that no
    // registered template has is refused.
    Engine::PrefabRef ReadTemplate(std::string_view name);

    // An object member read by `read`; false when absent or null. Its unread members are refused.
    bool ReadObject(std::string_view name, const std::function<void(SettingsReader&)>& read);
    // An array of objects, each read by `read` with its index; false when absent (null is empty).
    bool ReadObjects(std::string_view name, const std::function<void(SettingsReader&, std::size_t)>& read);

    [[noreturn]] void Fail(std::string_view name, const std::string& message) const;
    // Refuses the first member that no Read named.
    void Finish() const;

private:
    const Engine::Json* Member(std::string_view name);
    std::string ChildPath(std::string_view name) const;
    [[noreturn]] void FailType(std::string_view name, std::string_view expected) const;

    const Engine::Json& object;
    std::string file;
    std::string path;
    std::set<std::string, std::less<>> seen;
};

} // namespace Tovane::BaseServices::Utilities
