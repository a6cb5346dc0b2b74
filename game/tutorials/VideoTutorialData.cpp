/*
 * LoadAsset reads the JSON document and passes it to Load, which fills the title and the pages in
 * file order. Errors are thrown as exceptions and stop at LoadAsset, so its callers get a non-null
 * object either way.
 */
#include "game/tutorials/VideoTutorialData.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/json/AssetReader.h"
#include "engine/platform/AssetFiles.h"

namespace Quellor::Game {

void VideoTutorialData::Load(Engine::AssetReader& reader, VideoTutorialData& out) {
    reader.Required("title", out.title);
    // An empty list is accepted and gives a tutorial without pages.
    reader.Objects("videoDatas", Engine::ListRule::AllowEmpty, [&out](Engine::AssetReader& page, std::size_t) {
        GifTutorialData data;
        page.Required("videoPath", data.videoPath);
        page.Required("text", data.text);
        page.Finish();
        out.videoDatas.push_back(std::move(data));
    });
    reader.Finish();
}

std::shared_ptr<const VideoTutorialData> VideoTutorialData::LoadAsset(const std::string& asset) {
    try {
        Engine::Json document = Engine::AssetFiles::ReadJson(asset);
        Engine::AssetReader reader(document, asset);
        // Built inside the try block, so a failure on the third page also discards the two already
        // read; callers never see a half-filled tutorial.
        auto data = std::make_shared<VideoTutorialData>();
        Load(reader, *data);
        return data;
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Video tutorial asset refused, the tutorial has no pages: ") + error.what());
    }
    return std::make_shared<VideoTutorialData>();
}

} // namespace Quellor::Game
