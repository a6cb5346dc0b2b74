#pragma once
// The fixed key that scrambles save file names and contents. Every build that reads another's
// files must use the same value; it is a format constant, never logged.
#include <string_view>

namespace Tovane::BaseServices::SaveServices {

inline constexpr std::string_view SaveFileKey = "k3Vq8ZrT1mXw5LpD";

} // namespace Tovane::BaseServices::SaveServices
