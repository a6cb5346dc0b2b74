#include "engine/json/JsonPath.h"

#include <vector>

namespace Engine {

namespace {

bool IsPlainKey(std::string_view name) {
    if (name.empty()) return false;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
        if (!plain) return false;
    }
    return true;
}

} // namespace

std::string JsonPath::ToString() const {
    std::vector<const JsonPath*> frames;
    for (const JsonPath* p = this; p->parent != nullptr; p = p->parent) frames.push_back(p);
    std::string out;
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
        const JsonPath& frame = **it;
        if (frame.isIndex) {
            out += '[' + std::to_string(frame.index) + ']';
        } else if (IsPlainKey(frame.name)) {
            if (!out.empty()) out += '.';
            out += frame.name;
        } else {
            out += "['";
            out += frame.name;
            out += "']";
        }
    }
    return out;
}

} // namespace Engine
