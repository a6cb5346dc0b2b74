#include "engine/render/SpriteRegistry.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/ui/RichText.h"

namespace Engine {

namespace {

constexpr std::size_t MaxGlyphCharacters = 4;

class LoadError : public std::runtime_error {
public:
    LoadError(const std::string& path, const std::string& message) : std::runtime_error(path + ": " + message) {}
};

std::string Field(const std::string& path, std::string_view key) { return path + "." + std::string(key); }

void RefuseUnknownFields(const Json& object, const std::string& path, std::initializer_list<std::string_view> known) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool isKnown = false;
        for (auto k : known) isKnown = isKnown || it.key() == k;
        if (!isKnown) throw LoadError(Field(path, it.key()), "unknown field");
    }
}

const Json* Optional(const Json& object, std::string_view key) {
    auto it = object.find(key);
    return it != object.end() ? &*it : nullptr;
}

std::string ReadString(const Json& json, const std::string& path) {
    if (!json.is_string()) throw LoadError(path, "expected a string");
    return json.get<std::string>();
}

Color ReadColor(const Json& json, const std::string& path) {
    std::string text = ReadString(json, path);
    Color c;
    if (!Color::TryParseHtml(text.c_str(), c)) throw LoadError(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return c;
}

float ReadNumber(const Json& json, const std::string& path, float min, float max, bool minOpen) {
    if (!json.is_number()) throw LoadError(path, "expected a number");
    double v = json.get<double>();
    if (!std::isfinite(v) || v > max || (minOpen ? v <= min : v < min))
        throw LoadError(path, "must be " + std::string(minOpen ? "above " : "at least ") + std::to_string(min) + " and at most " +
                                  std::to_string(max));
    return static_cast<float>(v);
}

SpriteShape ReadShape(const Json& json, const std::string& path) {
    std::string text = ReadString(json, path);
    if (text == "Rect") return SpriteShape::Rect;
    if (text == "RoundedRect") return SpriteShape::RoundedRect;
    if (text == "Circle") return SpriteShape::Circle;
    throw LoadError(path, "unknown shape '" + text + "' (Rect, RoundedRect or Circle)");
}

SpriteLook ReadLook(const Json& json, const std::string& path) {
    if (!json.is_object()) throw LoadError(path, "expected an object");
    RefuseUnknownFields(json, path, {"name", "shape", "color", "cornerRadius", "glyph", "glyphColor", "glyphScale", "glyphBold"});
    SpriteLook look;
    if (const Json* v = Optional(json, "shape")) look.shape = ReadShape(*v, Field(path, "shape"));
    if (const Json* v = Optional(json, "color")) look.color = ReadColor(*v, Field(path, "color"));
    if (const Json* v = Optional(json, "cornerRadius")) look.cornerRadius = ReadNumber(*v, Field(path, "cornerRadius"), 0.0f, 0.5f, false);
    if (const Json* v = Optional(json, "glyph")) {
        look.glyph = ReadString(*v, Field(path, "glyph"));
        std::u32string chars = RichText::DecodeUtf8(look.glyph);
        if (chars.size() > MaxGlyphCharacters) throw LoadError(Field(path, "glyph"), "at most 4 characters");
        for (char32_t c : chars)
            if (c < 0x20) throw LoadError(Field(path, "glyph"), "must not hold control characters");
    }
    if (const Json* v = Optional(json, "glyphColor")) look.glyphColor = ReadColor(*v, Field(path, "glyphColor"));
    if (const Json* v = Optional(json, "glyphScale")) look.glyphScale = ReadNumber(*v, Field(path, "glyphScale"), 0.0f, 2.0f, true);
    if (const Json* v = Optional(json, "glyphBold")) {
        if (!v->is_boolean()) throw LoadError(Field(path, "glyphBold"), "expected a boolean");
        look.glyphBold = v->get<bool>();
    }
    return look;
}

} // namespace

SpriteRegistry& SpriteRegistry::Instance() {
    static SpriteRegistry registry = [] {
        SpriteRegistry r;
        r.LoadFromAssets();
        return r;
    }();
    return registry;
}

void SpriteRegistry::Register(const std::string& name, SpriteLook look) { looks[name] = std::move(look); }

void SpriteRegistry::Clear() {
    looks.clear();
    reportedUnknown.clear();
}

const SpriteLook* SpriteRegistry::Find(const std::string& name) const {
    auto it = looks.find(name);
    return it != looks.end() ? &it->second : nullptr;
}

const SpriteLook& SpriteRegistry::Resolve(const std::string& name) const {
    if (name.empty()) return PlainLook();
    if (const SpriteLook* look = Find(name)) return *look;
    if (reportedUnknown.insert(name).second) Log::Warning("Unknown sprite '" + name + "': drawn as the fallback");
    return FallbackLook();
}

const SpriteLook& SpriteRegistry::PlainLook() {
    static const SpriteLook look;
    return look;
}

const SpriteLook& SpriteRegistry::FallbackLook() {
    static const SpriteLook look = [] {
        SpriteLook l;
        l.shape = SpriteShape::Rect;
        l.color = {1.0f, 0.0f, 1.0f, 1.0f};
        l.glyph = "?";
        l.glyphColor = Color::Black();
        l.glyphScale = 0.7f;
        return l;
    }();
    return look;
}

SpriteLoadResult SpriteRegistry::LoadText(std::string_view text, std::string_view fileName) {
    SpriteLoadResult result;
    std::string file(fileName);
    try {
        std::string parseError;
        auto doc = ParseJson(text, &parseError);
        if (!doc) throw std::runtime_error("does not parse: " + parseError);
        if (!doc->is_object()) throw std::runtime_error("expected an object");
        RefuseUnknownFields(*doc, "", {"sprites"});
        const Json* list = Optional(*doc, "sprites");
        if (list == nullptr) throw std::runtime_error("sprites: is missing");
        if (!list->is_array()) throw std::runtime_error("sprites: expected an array");
        std::map<std::string, SpriteLook, std::less<>> loaded;
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::string path = "sprites[" + std::to_string(i) + "]";
            const Json& entry = (*list)[i];
            if (!entry.is_object()) throw LoadError(path, "expected an object");
            const Json* name = Optional(entry, "name");
            if (name == nullptr) throw LoadError(Field(path, "name"), "is missing");
            std::string n = ReadString(*name, Field(path, "name"));
            if (n.empty()) throw LoadError(Field(path, "name"), "must not be empty");
            SpriteLook look = ReadLook(entry, path);
            if (!loaded.emplace(n, std::move(look)).second) throw LoadError(Field(path, "name"), "repeats '" + n + "'");
        }
        for (auto& [name, look] : loaded) Register(name, std::move(look));
        result.ok = true;
        result.count = static_cast<int>(loaded.size());
    } catch (const std::exception& e) {
        std::string what = e.what();
        // Field paths start with "." at the top level; the file name goes first.
        if (!what.empty() && what[0] == '.') what.erase(0, 1);
        result.error = file + ": " + what;
        Log::Error("Sprite looks refused: " + result.error);
    }
    return result;
}

SpriteLoadResult SpriteRegistry::LoadFromAssets() {
    std::string path = Paths::Combine(Paths::AssetsPath(), AssetFile);
    FileReadResult read = Files::ReadAllBytes(path);
    if (!read.Ok()) {
        SpriteLoadResult result;
        result.error = std::string(AssetFile) + ": " + read.error;
        Log::Error("Sprite looks refused: " + result.error);
        return result;
    }
    return LoadText(read.data, AssetFile);
}

} // namespace Engine
