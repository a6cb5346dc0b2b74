#include "engine/platform/AssetFiles.h"

#include "engine/json/AssetReader.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace Engine::AssetFiles {

Json ReadJson(const std::string& relativePath) {
    const std::string fullPath = Paths::Combine(Paths::AssetsPath(), relativePath);
    const FileReadResult read = Files::ReadAllBytes(fullPath);
    if (read.status == FileStatus::NotFound) throw AssetError(relativePath, "", "file not found");
    if (!read.Ok()) throw AssetError(relativePath, "", "cannot be read: " + read.error);
    return AssetReader::Parse(read.data, relativePath);
}

bool ReadStrict(const std::string& relativePath, const std::function<void(AssetReader&)>& read, std::string& error) {
    try {
        const Json json = ReadJson(relativePath);
        AssetReader reader(json, relativePath);
        read(reader);
        reader.Finish();
        return true;
    } catch (const AssetError& e) {
        error = e.what();
    }
    return false;
}

std::optional<std::string> ReadText(const std::string& relativePath) {
    const FileReadResult read = Files::ReadAllBytes(Paths::Combine(Paths::AssetsPath(), relativePath));
    if (!read.Ok()) return std::nullopt;
    return read.data;
}

} // namespace Engine::AssetFiles
