#include "game/online/PlayerNameLimit.h"

#include "engine/text/Utf.h"

namespace Quellor::Game {

std::string CapPlayerName(const std::string& name) {
    if (!Engine::IsValidUtf8(name)) return name.substr(0, MaxPlayerNameLength);
    std::size_t codePoints = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A lead byte starts a code point; continuation bytes are 10xxxxxx.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
        if (codePoints == MaxPlayerNameLength) return name.substr(0, i);
        ++codePoints;
    }
    return name;
}

} // namespace Quellor::Game
