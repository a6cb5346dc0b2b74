#pragma once
// What the menu popups have shown ("menu_popup"): the player name window once, the first menu
// visit, and every application version whose news were shown. Flags only turn on; the list grows.
#include <string>
#include <vector>

#include "BaseScripts/Runtime/SaveService/JsonEntity.h"

namespace Quellor::Game {

class MenuPopupEntity : public Tovane::BaseServices::SaveServices::GeneralEntity<MenuPopupEntity> {
public:
    static constexpr const char* Key = "menu_popup";

    bool isSetUsernameShowed = false;
    bool firstMenuOpen = false;
    std::vector<std::string> seenUpdateVersions;

    std::string Name() const override { return Key; }

    template <class V>
    void Visit(V& v) {
        v("isSetUsernameShowed", isSetUsernameShowed);
        v("firstMenuOpen", firstMenuOpen);
        v("seenUpdateVersions", seenUpdateVersions);
    }
};

} // namespace Quellor::Game
