#pragma once
// Writes 8-bit RGBA pixels to a PNG file.
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba, std::string& error);

} // namespace Engine
