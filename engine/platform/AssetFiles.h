#pragma once
// Reads config assets from the assets folder for the strict asset reader.
#include <functional>
#include <optional>
#include <string>

#include "engine/json/Json.h"

namespace Engine {
class AssetReader;
}

namespace Engine::AssetFiles {

// The parsed document of an asset by its path relative to the assets folder. A
// file that is missing, unreadable, not JSON or nested too deeply is refused
// with an AssetError naming it.
Json ReadJson(const std::string& relativePath);
// Reads an asset whole with the strict reader: `read` takes its fields and the reader then checks
// that none is left over. False, with the reason (file and field) in `error`, when the file or any
// field is refused; what `read` filled in is then not to be used.
bool ReadStrict(const std::string& relativePath, const std::function<void(AssetReader&)>& read, std::string& error);
// The text of a text asset (a list with one entry a line), or nullopt when it is missing or
// cannot be read.
std::optional<std::string> ReadText(const std::string& relativePath);

} // namespace Engine::AssetFiles
