#include "BaseScripts/Runtime/AudioService/AudioLibrary.h"

#include "BaseScripts/Runtime/AudioService/Utils.h"

namespace Tovane::BaseServices::Audio {

std::string AudioLibrary::SafeName() const { return Utils::ConvertToAlphanumeric(name, false); }

void AudioLibrary::InitializeValues() {
    soundEnum = defaultSoundEnum();
    musicEnum = defaultMusicEnum();
}

void AudioLibrary::Reset() {
    soundCategories.emplace_back();
    musicCategories.emplace_back();
    soundCategoriesToList.push_back(CategoryToList{"", {}, true});
    musicCategoriesToList.push_back(CategoryToList{"", {}, true});
}

std::shared_ptr<const GeneratedAudioEnum> AudioLibrary::GetEnumType(const std::string& enumName) {
    return GeneratedAudioEnums::Find(enumName);
}

SoundFileObject* AudioLibrary::FindSound(const std::string& assetName) const {
    for (const auto& s : Sounds)
        if (s && s->name == assetName) return s.get();
    return nullptr;
}

MusicFileObject* AudioLibrary::FindMusic(const std::string& assetName) const {
    for (const auto& m : Music)
        if (m && m->name == assetName) return m.get();
    return nullptr;
}

int AudioLibrary::IndexOfMusic(const MusicFileObject* music) const {
    if (music == nullptr) return -1;
    for (std::size_t i = 0; i < Music.size(); ++i)
        if (Music[i].get() == music) return static_cast<int>(i);
    return -1;
}

} // namespace Tovane::BaseServices::Audio
