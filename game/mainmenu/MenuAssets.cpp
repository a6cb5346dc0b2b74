/*
 * Loads three config files into one object. Load first puts a default in each field; the loader it
 * passes to LoadAsset then parses into a local and moves that over as its last step, so a loader
 * broken off half way leaves the default whole. Game does this once for the shared object and
 * hands it out as const.
 */
#include "game/mainmenu/MenuAssets.h"

#include <functional>
#include <set>

#include "engine/core/Log.h"
#include "engine/json/AssetReader.h"
#include "engine/platform/AssetFiles.h"

namespace Quellor::Game {

namespace {

bool LoadAsset(const std::string& file, const std::function<void(Engine::AssetReader&)>& load) {
    std::string error;
    if (Engine::AssetFiles::ReadStrict(file, load, error)) return true;
    Engine::Log::Error("Config asset refused: " + error);
    return false;
}

} // namespace

const MenuAssets& MenuAssets::Game() {
    static MenuAssets assets;
    // A static initializer runs once even when several threads call, so this flag exists only to
    // trigger Load.
    static const bool loaded = [] {
        assets.Load();
        return true;
    }();
    (void)loaded;
    return assets;
}

void MenuAssets::Load() {
    news = {};
    LoadAsset(NewsFile, [&](Engine::AssetReader& reader) {
        UpdateLogData loaded;
        UpdateLogData::Load(reader, loaded);
        news = std::move(loaded);
    });
    // The catalogue must never be empty: a profile's icon falls back to entry 0.
    playerIcons.playerIcons = {{DefaultIconId, DefaultIconId}};
    LoadAsset(PlayerIconsFile, [&](Engine::AssetReader& reader) {
        PlayerIcons loaded;
        LoadPlayerIcons(reader, loaded);
        playerIcons = std::move(loaded);
    });
    community = {};
    // The outcome is kept because a default community object can't tell whether the file was read.
    hasCommunity = LoadAsset(CommunityFile, [&](Engine::AssetReader& reader) {
        CommunitySettings loaded;
        CommunitySettings::Load(reader, loaded);
        community = std::move(loaded);
    });
}

void MenuAssets::LoadPlayerIcons(Engine::AssetReader& reader, PlayerIcons& out) {
    out.playerIcons.clear();
    std::set<std::string> ids;
    reader.Objects("playerIcons", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& entry, std::size_t index) {
        PlayerIcons::PlayerIconData icon;
        entry.Required("Id", icon.Id);
        entry.Required("Icon", icon.Icon);
        if (icon.Id.empty()) entry.Fail("Id", "must not be empty");
        // insert reports false for an id seen before: with the ids a, b, a the third entry is
        // reported at index 2.
        if (!ids.insert(icon.Id).second) reader.FailAt("playerIcons", index, "repeats the id \"" + icon.Id + "\"");
        out.playerIcons.push_back(std::move(icon));
    });
}

} // namespace Quellor::Game
