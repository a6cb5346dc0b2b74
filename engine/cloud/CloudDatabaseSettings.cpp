#include "engine/cloud/CloudDatabaseSettings.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/json/AssetReader.h"
#include "engine/platform/AssetFiles.h"

namespace Engine {

CloudDatabaseSettings CloudDatabaseSettings::Load() {
    CloudDatabaseSettings settings;
    try {
        const Json document = AssetFiles::ReadJson(AssetPath);
        AssetReader reader(document, AssetPath);
        CloudDatabaseSettings read;
        reader.Optional("databaseUrl", read.databaseUrl);
        reader.Optional("migrationUrl", read.migrationUrl);
        reader.Finish();
        settings = read;
    } catch (const std::exception& e) {
        Log::Warning(std::string("Cloud database settings refused, the embedded store is used: ") + e.what());
    }
    if (const char* url = std::getenv(ClientUrlVariable); url && *url) settings.databaseUrl = url;
    if (const char* url = std::getenv(OwnerUrlVariable); url && *url) settings.migrationUrl = url;
    return settings;
}

} // namespace Engine
