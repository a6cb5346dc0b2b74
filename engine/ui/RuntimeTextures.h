#pragma once
// Pictures made while the game runs (a video player's current frame), named so that a RawImage
// shows one by naming it as its texture. The publisher owns the pixels and withdraws its name
// before they go; a backend uploads them again only when their version changes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct RuntimePicture {
    const std::vector<std::uint8_t>* rgba = nullptr; // top row first, 4 bytes a pixel
    int width = 0;
    int height = 0;
    std::uint64_t version = 0; // changes whenever the pixels do

    bool HasPixels() const {
        return rgba != nullptr && width > 0 && height > 0 &&
               rgba->size() >= static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
};

class IRuntimePictureSource {
public:
    virtual ~IRuntimePictureSource() = default;
    virtual RuntimePicture CurrentPicture() const = 0;
};

// Per Application, main thread only.
class RuntimeTextures {
public:
    // A name already published is taken over by the newer source.
    static void Publish(const std::string& name, const IRuntimePictureSource* source);
    // Only the source that published the name withdraws it.
    static void Withdraw(const std::string& name, const IRuntimePictureSource* source);
    // Null when no source publishes the name.
    static const IRuntimePictureSource* Find(std::string_view name);
};

} // namespace Engine
