#include "game/mainmenu/CommunitySettings.h"

#include "engine/json/AssetReader.h"
#include "engine/text/StringUtil.h"

namespace Quellor::Game {

namespace {

bool IsCodeCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

} // namespace

void CommunitySettings::Load(Engine::AssetReader& reader, CommunitySettings& out) {
    reader.Required("communityInviteCode", out.communityInviteCode);
    reader.Required("appLinkPrefix", out.appLinkPrefix);
    reader.Required("webLinkPrefix", out.webLinkPrefix);
    // The code is appended to a link as it is: it must not be able to change where the link goes.
    if (out.communityInviteCode.empty() || out.communityInviteCode.size() > 64)
        reader.Fail("communityInviteCode", "must hold 1 to 64 characters");
    for (char c : out.communityInviteCode)
        if (!IsCodeCharacter(c)) reader.Fail("communityInviteCode", "may hold only letters, digits, '-' and '_'");
    for (const char* name : {"appLinkPrefix", "webLinkPrefix"}) {
        const std::string& prefix = std::string(name) == "appLinkPrefix" ? out.appLinkPrefix : out.webLinkPrefix;
        if (!Engine::StartsWith(prefix, "https://") || prefix.size() <= 8) reader.Fail(name, "must be an https link");
    }
}

} // namespace Quellor::Game
