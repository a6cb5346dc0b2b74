#pragma once
// Typed, validating reads of the audio config assets: each wrong field fails with the file and
// the field's JSON path; missing fields keep their defaults; unknown ones are logged and skipped.
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tovane::BaseServices::Audio {

class AudioConfigReader {
public:
    using Json = nlohmann::ordered_json;

    explicit AudioConfigReader(std::string fileName) : file(std::move(fileName)) {}

    const std::string& File() const { return file; }
    // The first failure, as "file: path: what".
    const std::string& Error() const { return error; }
    bool Failed() const { return !error.empty(); }

    // Fails unless `value` is an object; warns about members not in `known`.
    bool Object(const Json& value, const std::string& path, std::initializer_list<const char*> known);
    bool Object(const Json& value, const std::string& path, const std::vector<std::string>& known);
    bool Bool(const Json& obj, const char* key, const std::string& path, bool& out);
    bool Float(const Json& obj, const char* key, const std::string& path, float& out,
               float min = -std::numeric_limits<float>::max(), float max = std::numeric_limits<float>::max());
    bool Int(const Json& obj, const char* key, const std::string& path, std::int64_t& out, std::int64_t min, std::int64_t max);
    bool String(const Json& obj, const char* key, const std::string& path, std::string& out);
    bool StringList(const Json& obj, const char* key, const std::string& path, std::vector<std::string>& out);

    template <class T>
    bool Integer(const Json& obj, const char* key, const std::string& path, T& out, std::int64_t min, std::int64_t max) {
        std::int64_t v = static_cast<std::int64_t>(out);
        if (!Int(obj, key, path, v, min, max)) return false;
        out = static_cast<T>(v);
        return true;
    }
    // An enumeration stored as its integer; only the listed values are accepted.
    template <class E>
    bool Enum(const Json& obj, const char* key, const std::string& path, E& out, std::initializer_list<int> allowed) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (it->is_number_integer())
            for (int a : allowed)
                if (it->template get<std::int64_t>() == a) {
                    out = static_cast<E>(a);
                    return true;
                }
        return Fail(Join(path, key), "expected one of the enumeration's values, found " + it->dump());
    }

    bool Fail(const std::string& path, const std::string& what);
    static std::string Join(const std::string& path, const std::string& key);
    static std::string Index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

private:
    std::string file;
    std::string error;
};

} // namespace Tovane::BaseServices::Audio
