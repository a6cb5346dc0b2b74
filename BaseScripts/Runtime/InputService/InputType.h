#pragma once
// The gestures the input service reports.
namespace Tovane::BaseServices::InputServices {

enum class InputType { Down = 0, Tap = 1, Drag = 2, Swipe = 3, Pinch = 4, Up = 5 };

} // namespace Tovane::BaseServices::InputServices
