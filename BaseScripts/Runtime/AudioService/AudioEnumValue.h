#pragma once
// A value of a library's generated enumeration, as the enumeration forms of the audio service
// take it: `value` is the asset's index in the default library's list, `name` the value's name.
#include <string>

namespace Tovane::BaseServices::Audio {

struct AudioEnumValue {
    int value = 0;
    std::string name;
};

} // namespace Tovane::BaseServices::Audio
