#pragma once
// Reads a PNG file as 8-bit RGBA pixels, rows from the top (screenshot checks).
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // (x, y) from the top-left corner; the four channels of that pixel.
    const std::uint8_t* Pixel(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    }
};

// False with `error` set when the file is missing or not a readable PNG.
bool ReadPng(const std::string& path, PngImage& out, std::string& error);

} // namespace Engine
