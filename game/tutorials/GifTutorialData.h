#pragma once
// One page of the video tutorial: a clip in the streaming-assets folder and its caption.
#include <string>

namespace Quellor::Game {

struct GifTutorialData {
    std::string videoPath; // relative to the streaming-assets folder
    std::string text;
};

} // namespace Quellor::Game
