// A raw image showing a runtime texture (a video's picture): fitted into its rectangle with the
// picture's aspect, drawn in the picture's colours, copied to the GPU only when its version
// changes, and nothing while the picture has no pixels.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/RawImage.h"
#include "engine/ui/RuntimeTextures.h"
#include "tests/engine/sdl/SdlFixture.h"

using namespace Engine;

namespace {

// A solid picture whose colour and version a test sets.
class SolidPicture final : public IRuntimePictureSource {
public:
    SolidPicture(int w, int h) : width(w), height(h) {}
    void Fill(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        pixels.clear();
        for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {r, g, b, 255});
        ++version;
    }
    RuntimePicture CurrentPicture() const override { return {&pixels, width, height, version}; }

    int width;
    int height;
    std::vector<std::uint8_t> pixels;
    std::uint64_t version = 0;
};

class SdlRuntimeTextureTest : public SdlTests::SdlFixture {
protected:
    void TearDown() override {
        RuntimeTextures::Withdraw("test_video", &picture);
        SdlFixture::TearDown();
    }
    SolidPicture picture{4, 8}; // portrait, half as wide as high
};

TEST_F(SdlRuntimeTextureTest, APictureIsFittedDrawnAndUploadedOnlyWhenItChanges) {
    Attach();
    camera->backgroundColor = {0.2f, 0.2f, 0.2f, 1.0f};
    Canvas& canvas = MakeCanvas();
    auto& raw = MakeGraphic<RawImage>("video", canvas.transform(), {200, 200}, {100, 100}, {0, 0});
    raw.texture = "test_video";
    RuntimeTextures::Publish("test_video", &picture);

    // No pixels yet: nothing is drawn, not even the plain rectangle.
    StepFrames(1);
    EXPECT_TRUE(Frame().CommandsOf(&raw).empty());

    picture.Fill(230, 40, 30);
    StepFrames(1);
    const RenderFrame frame = Frame();
    const auto commands = frame.CommandsOf(&raw);
    ASSERT_EQ(commands.size(), 1u);
    ASSERT_EQ(commands[0]->type, RenderCommandType::Texture);
    RenderTests::ExpectRect(frame.Bounds(*commands[0]), {50, 0, 100, 200}, "centred, with the picture's aspect");
    EXPECT_EQ(frame.Texture(*commands[0]).width, 4);

    PngImage shot = Shoot("video.png");
    EXPECT_PIXEL(shot, 100, 100, (Color{230 / 255.0f, 40 / 255.0f, 30 / 255.0f, 1}));
    EXPECT_PIXEL(shot, 20, 100, (Color{0.2f, 0.2f, 0.2f, 1})); // beside the fitted picture
    const std::size_t uploads = renderer->textureUploadCount();
    EXPECT_GE(uploads, 1u);
    for (int i = 0; i < 3; ++i) renderer->Draw();
    EXPECT_EQ(renderer->textureUploadCount(), uploads) << "an unchanged picture is not copied again";

    picture.Fill(30, 200, 60);
    shot = Shoot("video2.png");
    EXPECT_EQ(renderer->textureUploadCount(), uploads + 1);
    EXPECT_PIXEL(shot, 100, 100, (Color{30 / 255.0f, 200 / 255.0f, 60 / 255.0f, 1}));

    // Withdrawn, the name is an ordinary texture name again (a plain rectangle of the colour).
    RuntimeTextures::Withdraw("test_video", &picture);
    StepFrames(1);
    const RenderFrame after = Frame();
    ASSERT_FALSE(after.CommandsOf(&raw).empty());
    EXPECT_EQ(after.CommandsOf(&raw)[0]->type, RenderCommandType::Polygon);
}

} // namespace
