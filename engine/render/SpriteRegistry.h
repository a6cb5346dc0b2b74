#pragma once
// Sprite names to procedural looks. The game's looks come from the config asset "sprites.json";
// an unknown name draws a loud fallback (magenta with a "?") and is logged once, so a missing
// entry shows on screen instead of vanishing.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteLook.h"

namespace Engine {

struct SpriteLoadResult {
    bool ok = false;
    // "file: path: what is wrong" when refused; also written to the log as an error.
    std::string error;
    int count = 0; // looks registered
};

class SpriteRegistry {
public:
    static constexpr const char* AssetFile = "sprites.json";

    // The running Application's registry, loaded from the assets folder on first use.
    static SpriteRegistry& Instance();

    // Replaces any look of the same name.
    void Register(const std::string& name, SpriteLook look);
    void Clear();
    // Null for an unknown name.
    const SpriteLook* Find(const std::string& name) const;
    // The look to draw: a plain white rectangle for an empty name, the fallback for an unknown one.
    const SpriteLook& Resolve(const std::string& name) const;
    std::size_t size() const { return looks.size(); }
    // Every registered name, in name order.
    std::vector<std::string> Names() const;

    static const SpriteLook& PlainLook();
    static const SpriteLook& FallbackLook();

    // Document shape:
    //   { "sprites": [ { "name", "shape"?: "Rect"|"RoundedRect"|"Circle", "color"?: "#RRGGBB[AA]",
    //                    "cornerRadius"?: 0..0.5, "glyph"?: text, "glyphColor"?: "#RRGGBB[AA]",
    //                    "glyphScale"?: (0, 2], "glyphBold"?: bool, "picture"?: text,
    //                    "pictureScale"?: (0, 2] } ] }
    // Registers every look, or none when any field is wrong, unknown or a name repeats.
    SpriteLoadResult LoadText(std::string_view text, std::string_view fileName);
    // Reads `AssetFile` from the assets folder.
    SpriteLoadResult LoadFromAssets();

private:
    std::map<std::string, SpriteLook, std::less<>> looks;
    mutable std::set<std::string, std::less<>> reportedUnknown;
};

} // namespace Engine
