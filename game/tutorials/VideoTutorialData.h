#pragma once
// The video tutorial's pages and title, read from their config asset.
#include <memory>
#include <string>
#include <vector>

#include "game/tutorials/GifTutorialData.h"

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

struct VideoTutorialData {
    static constexpr const char* AssetPath = "tutorials/VideoTutorialData.json";

    std::string title;
    std::vector<GifTutorialData> videoDatas;

    static void Load(Engine::AssetReader& reader, VideoTutorialData& out);
    // The asset at `asset`; a refused one is logged and gives a tutorial with no pages.
    static std::shared_ptr<const VideoTutorialData> LoadAsset(const std::string& asset = AssetPath);
};

} // namespace Quellor::Game
