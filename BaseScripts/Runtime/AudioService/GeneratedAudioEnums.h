#pragma once
// The generated enumerations of the audio libraries, found by full name (namespace and
// enumeration name joined as they stand). Loading a library registers the enumerations it
// names as last generated: one value per asset, in list order, named by the asset's safe name.
#include <memory>
#include <string>
#include <vector>

#include "BaseScripts/Runtime/AudioService/AudioEnumValue.h"

namespace Tovane::BaseServices::Audio {

struct GeneratedAudioEnum {
    std::string fullName;
    std::vector<std::string> valueNames;

    // The value at `index`; an index outside the enumeration is named by its number.
    AudioEnumValue Value(int index) const;
};

class GeneratedAudioEnums {
public:
    // Replaces any enumeration of the same name.
    static void Register(const std::string& fullName, std::vector<std::string> valueNames);
    // Null for a blank name or one never registered.
    static std::shared_ptr<const GeneratedAudioEnum> Find(const std::string& fullName);
    static void Clear();
};

} // namespace Tovane::BaseServices::Audio
