#pragma once
// Loads audio libraries from their JSON assets: the libraries' sound and music
// assets with every playing setting, and the WAV clips they name (paths
// relative to the library file). A file that does not parse, a wrong field, a
// missing clip file or two assets of one name refuse the whole library.
// Libraries and clips loaded through one loader are shared by path.
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "BaseScripts/Runtime/AudioService/AudioLibrary.h"

namespace Engine {
class AssetReader;
}

namespace Tovane::BaseServices::Audio {

class AudioLibraryLoader {
public:
    // `path` is absolute or relative to the assets folder. Null with `error` set
    // on refusal.
    std::shared_ptr<AudioLibrary> Load(const std::string& path, std::string& error);

private:
    void ReadAsset(Engine::AssetReader& reader, const std::string& folder, BaseAudioFileObject& asset);
    std::shared_ptr<Engine::AudioClip> Clip(const std::string& path, std::string& error);

    std::map<std::string, std::shared_ptr<AudioLibrary>> libraries;
    std::map<std::string, std::shared_ptr<Engine::AudioClip>> clips;
};

} // namespace Tovane::BaseServices::Audio
