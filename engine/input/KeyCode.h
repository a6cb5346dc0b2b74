#pragma once
// The keys the game reads. Back is the phone's back button; it also reads as Escape, as on
// phones the two are one key.
namespace Engine {

enum class KeyCode { None, Escape, Back, Return, Backspace, Space, Tab, LeftArrow, RightArrow, UpArrow, DownArrow };

} // namespace Engine
