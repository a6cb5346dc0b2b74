#pragma once
// A named list of sound assets and one of music assets; the audio service finds assets in it by
// name or, for the default library, by index (the value of the library's generated enumeration).
#include <memory>
#include <string>
#include <vector>

#include "BaseScripts/Runtime/AudioService/GeneratedAudioEnums.h"
#include "BaseScripts/Runtime/AudioService/MusicFileObject.h"
#include "BaseScripts/Runtime/AudioService/SoundFileObject.h"

namespace Tovane::BaseServices::Audio {

class AudioLibrary {
public:
    // An editor grouping of assets under a category name.
    struct CategoryToList {
        std::string name;
        std::vector<BaseAudioFileObject*> files;
        bool foldout = false;
    };

    AudioLibrary() = default;

    // The library's asset name; libraries are found by it.
    std::string name;

    std::vector<std::string> soundCategories;
    std::vector<std::string> musicCategories;
    std::vector<std::shared_ptr<SoundFileObject>> Sounds;
    std::vector<std::shared_ptr<MusicFileObject>> Music;
    bool useCustomNames = false;
    std::string generatedName;
    std::string musicEnum;
    std::string musicEnumGenerated;
    std::string musicNamespace;
    std::string musicNamespaceGenerated;
    std::string soundEnum;
    std::string soundEnumGenerated;
    std::string soundNamespace;
    std::string soundNamespaceGenerated;
    std::vector<CategoryToList> soundCategoriesToList;
    std::vector<CategoryToList> musicCategoriesToList;

    std::string SafeName() const;
    std::string defaultSoundEnum() const { return SafeName() + "Sounds"; }
    std::string defaultMusicEnum() const { return SafeName() + "Music"; }
    void InitializeValues();
    // The editor's reset: one empty category of each kind.
    void Reset();
    // The generated enumeration of that full name, or null.
    static std::shared_ptr<const GeneratedAudioEnum> GetEnumType(const std::string& enumName);

    // The first asset of that name (compared exactly), or null: how game data names its sounds.
    SoundFileObject* FindSound(const std::string& assetName) const;
    MusicFileObject* FindMusic(const std::string& assetName) const;
    // The index of `music` in `Music`, or -1.
    int IndexOfMusic(const MusicFileObject* music) const;
};

} // namespace Tovane::BaseServices::Audio
