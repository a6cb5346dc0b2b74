/*
 * Reads a product's configuration from JSON, turning its optional hex theme colour into four
 * floats from 0 to 1.
 */
#include "game/mainmenu/StoreConfig.h"

#include <cstdlib>

#include "engine/json/AssetReader.h"

namespace Quellor::Game {

namespace {

// "#RRGGBB" or "#RRGGBBAA".
bool ParseHexColor(const std::string& text, Engine::Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // strtol would stop at a bad character, or accept a sign, without an error, so the digits are
    // checked first.
    for (std::size_t i = 1; i < text.size(); ++i)
        if (std::isxdigit(static_cast<unsigned char>(text[i])) == 0) return false;
    auto channel = [&](std::size_t at) {
        return static_cast<float>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    // "#FF8000" gives 1, 128 / 255 (about 0.5), 0 and, with no fourth pair, alpha 1.
    out = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
    return true;
}

} // namespace

void StoreConfig::Load(Engine::AssetReader& reader, StoreConfig& out) {
    reader.Required("Type", out.Type);
    reader.Required("Id", out.Id);
    if (out.Id.empty()) reader.Fail("Id", "must not be empty");
    reader.Required("Icon", out.Icon);
    reader.Optional("Background", out.Background);
    reader.Required("cardTemplate", out.cardTemplate);
    std::string color;
    // Without the member, or after a failed parse, ThemeColor keeps its earlier value, white by
    // default.
    if (reader.Optional("ThemeColor", color) && !ParseHexColor(color, out.ThemeColor))
        reader.Fail("ThemeColor", "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + color + "\"");
}

} // namespace Quellor::Game
