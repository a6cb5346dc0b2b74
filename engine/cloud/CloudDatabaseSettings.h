#pragma once
// Which player store the game uses. With no client connection the embedded SQLite file is used
// and the game never touches the network. Read from assets/settings/CloudDatabaseSettings.json;
// QUELLOR_DATABASE_URL and QUELLOR_DATABASE_OWNER_URL override its fields when set.
#include <string>

namespace Engine {

struct CloudDatabaseSettings {
    static constexpr const char* AssetPath = "settings/CloudDatabaseSettings.json";
    static constexpr const char* ClientUrlVariable = "QUELLOR_DATABASE_URL";
    static constexpr const char* OwnerUrlVariable = "QUELLOR_DATABASE_OWNER_URL";

    std::string databaseUrl;  // the players' client role; empty: embedded store
    std::string migrationUrl; // the owner role that applies the migrations; empty: none applied

    // The asset (a missing or refused one is logged and counts as empty), then the environment.
    static CloudDatabaseSettings Load();
};

} // namespace Engine
