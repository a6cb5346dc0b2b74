#pragma once
// Reads config assets from the assets folder for the strict asset reader.
#include <optional>
#include <string>

#include "engine/json/Json.h"

namespace Engine::AssetFiles {

// The parsed document of an asset by its path relative to the assets folder. A
// file that is missing, unreadable, not JSON or nested too deeply is refused
// with an AssetError naming it.
Json ReadJson(const std::string& relativePath);
// The text of a text asset (a list with one entry a line), or nullopt when it is missing or
// cannot be read.
std::optional<std::string> ReadText(const std::string& relativePath);

} // namespace Engine::AssetFiles
