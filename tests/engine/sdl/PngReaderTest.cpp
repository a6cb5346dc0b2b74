#include <fstream>

#include <gtest/gtest.h>

#include "engine/sdl/PngReader.h"
#include "engine/sdl/PngWriter.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

TEST(PngReaderTest, ReadsBackWhatThePngWriterWrote) {
    TestSupport::TempDir dir;
    std::string path = (dir.Path() / "pixels.png").string();
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 100), 7, 200});
    std::string error;
    ASSERT_TRUE(WritePng(path, 5, 3, rgba, error)) << error;
    PngImage image;
    ASSERT_TRUE(ReadPng(path, image, error)) << error;
    EXPECT_EQ(image.width, 5);
    EXPECT_EQ(image.height, 3);
    EXPECT_EQ(image.rgba, rgba);
    EXPECT_EQ(image.Pixel(4, 2)[0], 200);
    EXPECT_EQ(image.Pixel(4, 2)[1], 200);
}

TEST(PngReaderTest, AMissingOrBrokenFileIsAnError) {
    TestSupport::TempDir dir;
    std::string broken = (dir.Path() / "broken.png").string();
    std::ofstream(broken) << "not a png";
    for (const std::string& path : {(dir.Path() / "missing.png").string(), broken}) {
        PngImage image;
        std::string error;
        EXPECT_FALSE(ReadPng(path, image, error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_EQ(image.width, 0);
    }
}

} // namespace
