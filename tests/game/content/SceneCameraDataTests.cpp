#include <string>

#include <gtest/gtest.h>

#include "engine/json/AssetReader.h"
#include "engine/json/Json.h"
#include "game/content/SceneCameraData.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::AssetError;
using Engine::AssetReader;
using Quellor::Game::SceneCameraData;

SceneCameraData Read(const std::string& text) {
    Engine::Json document = AssetReader::Parse(text, "camera.json");
    AssetReader reader(document, "camera.json");
    SceneCameraData camera;
    SceneCameraData::Load(reader, camera);
    return camera;
}

TEST(SceneCameraDataTests, ReadsThePoseAndTheLens) {
    SceneCameraData camera = Read(R"({"position": {"x": -7, "y": 9, "z": -0.5}, "lookAt": {"z": -0.5}, "fieldOfView": 50})");
    EXPECT_EQ(camera.position, Engine::Vector3(-7, 9, -0.5f));
    EXPECT_EQ(camera.lookAt, Engine::Vector3(0, 0, -0.5f));
    EXPECT_FLOAT_EQ(camera.fieldOfView, 50.0f);
    EXPECT_FLOAT_EQ(Read(R"({"position": {"y": 5}, "lookAt": {}})").fieldOfView, 60.0f) << "the default lens";
}

TEST(SceneCameraDataTests, RefusesWhatCannotFrameTheBoard) {
    const struct {
        const char* text;
        const char* path;
    } cases[] = {
        {R"({"lookAt": {}})", "position"},
        {R"({"position": {"y": 5}})", "lookAt"},
        {R"({"position": {"y": 5}, "lookAt": {"y": 5}})", "lookAt"},
        {R"({"position": {"y": 5}, "lookAt": {}, "fieldOfView": 0})", "fieldOfView"},
        {R"({"position": {"y": 5}, "lookAt": {}, "fieldOfView": 180})", "fieldOfView"},
        {R"({"position": {"y": 5}, "lookAt": {}, "zoom": 2})", "zoom"},
    };
    for (const auto& c : cases) {
        try {
            Read(c.text);
            ADD_FAILURE() << c.text << " was read";
        } catch (const AssetError& error) {
            EXPECT_NE(error.Path().find(c.path), std::string::npos) << c.text << ": " << error.what();
        }
    }
}

class SceneCameraAssetTests : public TestSupport::EngineFixture {};

TEST_F(SceneCameraAssetTests, AMissingAssetFallsBackWithOneLogLine) {
    SceneCameraData fallback;
    fallback.position = {1, 2, 3};
    SceneCameraData camera = SceneCameraData::LoadAsset("cameras/NoSuchCamera.json", fallback);
    EXPECT_EQ(camera.position, fallback.position);
    EXPECT_EQ(logs->Count("Camera asset refused"), 1);
}

} // namespace
