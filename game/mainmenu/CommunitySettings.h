#pragma once
// Where the community button leads: the chat service's application and web invite links, each
// a prefix followed by the community's invite code. Both prefixes are web links: the device's
// link opener takes nothing else, and the chat application claims its own invite links.
#include <string>

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

struct CommunitySettings {
    std::string communityInviteCode;
    std::string appLinkPrefix;
    std::string webLinkPrefix;

    // {"communityInviteCode", "appLinkPrefix", "webLinkPrefix"}: refuses a code that is empty or
    // holds anything but letters, digits, '-' and '_', and a prefix that is not an https link.
    static void Load(Engine::AssetReader& reader, CommunitySettings& out);
};

} // namespace Quellor::Game
