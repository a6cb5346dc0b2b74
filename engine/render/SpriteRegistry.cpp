#include "engine/render/SpriteRegistry.h"

#include <map>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/json/AssetReader.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/ui/RichText.h"

namespace Engine {

namespace {

constexpr std::size_t MaxGlyphCharacters = 4;

Color ReadColor(AssetReader& reader, std::string_view name, Color fallback) {
    std::string text;
    if (!reader.Optional(name, text)) return fallback;
    Color c;
    if (!Color::TryParseHtml(text.c_str(), c)) reader.Fail(name, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return c;
}

float ReadNumber(AssetReader& reader, std::string_view name, float fallback, float min, float max, bool minOpen) {
    float v = fallback;
    if (!reader.Optional(name, v)) return fallback;
    if (v > max || (minOpen ? v <= min : v < min))
        reader.Fail(name, "must be " + std::string(minOpen ? "above " : "at least ") + std::to_string(min) + " and at most " +
                              std::to_string(max));
    return v;
}

SpriteShape ReadShape(AssetReader& reader, SpriteShape fallback) {
    std::string text;
    if (!reader.Optional("shape", text)) return fallback;
    if (text == "Rect") return SpriteShape::Rect;
    if (text == "RoundedRect") return SpriteShape::RoundedRect;
    if (text == "Circle") return SpriteShape::Circle;
    reader.Fail("shape", "unknown shape '" + text + "' (Rect, RoundedRect or Circle)");
}

SpriteLook ReadLook(AssetReader& reader) {
    SpriteLook look;
    look.shape = ReadShape(reader, look.shape);
    look.color = ReadColor(reader, "color", look.color);
    look.cornerRadius = ReadNumber(reader, "cornerRadius", look.cornerRadius, 0.0f, 0.5f, false);
    if (reader.Optional("glyph", look.glyph)) {
        std::u32string chars = RichText::DecodeUtf8(look.glyph);
        if (chars.size() > MaxGlyphCharacters) reader.Fail("glyph", "at most 4 characters");
        for (char32_t c : chars)
            if (c < 0x20) reader.Fail("glyph", "must not hold control characters");
    }
    look.glyphColor = ReadColor(reader, "glyphColor", look.glyphColor);
    look.glyphScale = ReadNumber(reader, "glyphScale", look.glyphScale, 0.0f, 2.0f, true);
    reader.Optional("glyphBold", look.glyphBold);
    if (reader.Optional("picture", look.picture)) {
        std::u32string chars = RichText::DecodeUtf8(look.picture);
        if (chars.empty() || chars.size() > MaxGlyphCharacters) reader.Fail("picture", "1 to 4 characters");
        for (char32_t c : chars)
            if (c < 0x20) reader.Fail("picture", "must not hold control characters");
    }
    look.pictureScale = ReadNumber(reader, "pictureScale", look.pictureScale, 0.0f, 2.0f, true);
    return look;
}

// The Application's registry, read from the assets when first asked for.
struct GameSprites {
    static constexpr ContextSlot Slot = ContextSlot::SpriteRegistry;
    GameSprites() { registry.LoadFromAssets(); }
    SpriteRegistry registry;
};

} // namespace

SpriteRegistry& SpriteRegistry::Instance() { return EngineContext::Current().Get<GameSprites>().registry; }

void SpriteRegistry::Register(const std::string& name, SpriteLook look) { looks[name] = std::move(look); }

void SpriteRegistry::Clear() {
    looks.clear();
    reportedUnknown.clear();
}

const SpriteLook* SpriteRegistry::Find(const std::string& name) const {
    auto it = looks.find(name);
    return it != looks.end() ? &it->second : nullptr;
}

std::vector<std::string> SpriteRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(looks.size());
    for (const auto& [name, look] : looks) names.push_back(name);
    return names;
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
    try {
        const Json doc = AssetReader::Parse(text, std::string(fileName));
        AssetReader reader(doc, std::string(fileName));
        std::map<std::string, SpriteLook, std::less<>> loaded;
        reader.Objects("sprites", ListRule::AllowEmpty, [&](AssetReader& entry, std::size_t) {
            std::string n;
            entry.Required("name", n);
            if (n.empty()) entry.Fail("name", "must not be empty");
            SpriteLook look = ReadLook(entry);
            if (!loaded.emplace(n, std::move(look)).second) entry.Fail("name", "repeats '" + n + "'");
        });
        reader.Finish();
        for (auto& [name, look] : loaded) Register(name, std::move(look));
        result.ok = true;
        result.count = static_cast<int>(loaded.size());
    } catch (const AssetError& e) {
        result.error = e.what();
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
