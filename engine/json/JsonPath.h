#pragma once
// Where a reader is inside a document, as a chain of stack frames; it is only spelled out
// ("items[2].count") when an error needs it, so reading a valid save allocates nothing for paths.
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

class JsonPath {
public:
    JsonPath() = default;

    // The child keeps a pointer to this path and a view of `name`: use it only while both live.
    JsonPath Field(std::string_view name) const { return JsonPath(this, name, 0, false); }
    JsonPath Index(std::size_t index) const { return JsonPath(this, {}, index, true); }

    // "" for the root; keys that are not plain identifiers come out as ['like this'].
    std::string ToString() const;

private:
    JsonPath(const JsonPath* parent, std::string_view name, std::size_t index, bool isIndex)
        : parent(parent), name(name), index(index), isIndex(isIndex) {}

    const JsonPath* parent = nullptr;
    std::string_view name;
    std::size_t index = 0;
    bool isIndex = false;
};

} // namespace Engine
