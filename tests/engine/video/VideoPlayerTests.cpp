// The video player's preparation, play and end, its audio track sent to an AudioSource, and the
// pictures of real files decoded (only when pictures are wanted).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/RuntimeTextures.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {
class VideoPlayerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadTestScene();
    }
    void TearDown() override {
        VideoPlayer::SetPicturesWanted(false);
        EngineFixture::TearDown();
    }
    static std::string Clip(const std::string& name) {
        return (TestSupport::SourceDir() / "tests/engine/video/data" / name).string();
    }
};
} // namespace

TEST_F(VideoPlayerTest, PreparesInALaterFrameThenPlaysItsTrackThroughTheTargetSource) {
    auto& go = GameObject::Create("video");
    auto& player = go.AddComponent<VideoPlayer>();
    auto& source = go.AddComponent<AudioSource>();
    auto clip = std::make_shared<VideoClip>();
    clip->length = 0.5;
    clip->audioTrack = std::make_shared<AudioClip>("track", 1, 22050, std::vector<float>(22050, 0.1f));
    player.clip = clip;
    player.audioOutputMode = VideoAudioOutputMode::AudioSource;
    player.SetTargetAudioSource(0, &source);
    int prepared = 0, ended = 0;
    auto s1 = player.prepareCompleted.Subscribe([&](VideoPlayer&) { ++prepared; });
    auto s2 = player.loopPointReached.Subscribe([&](VideoPlayer&) { ++ended; });

    player.Play();
    EXPECT_FALSE(player.isPlaying());
    StepFrames(1);
    EXPECT_EQ(prepared, 1);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(source.clip(), clip->audioTrack);
    EXPECT_TRUE(source.isPlaying());

    StepSeconds(0.6);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(source.isPlaying()) << "the end of the video stops its sound";
}

TEST_F(VideoPlayerTest, NothingToPrepareNeverCompletes) {
    auto& player = GameObject::Create("video").AddComponent<VideoPlayer>();
    int prepared = 0;
    auto s = player.prepareCompleted.Subscribe([&](VideoPlayer&) { ++prepared; });
    player.Prepare();
    StepFrames(3);
    EXPECT_EQ(prepared, 0);
    EXPECT_FALSE(player.isPrepared());
}

// small.mp4: 96x64, 10 pictures a second for 1.5 s (15 pictures, the first of them at 0 s).
TEST_F(VideoPlayerTest, TheDecoderReadsEveryPictureOfAFileAndRewinds) {
    std::string error;
    auto decoder = VideoDecoder::Open(Clip("small.mp4"), &error);
    ASSERT_NE(decoder, nullptr) << error;
    EXPECT_EQ(decoder->width(), 96);
    EXPECT_EQ(decoder->height(), 64);
    EXPECT_NEAR(decoder->duration(), 1.5, 0.01);
    EXPECT_FALSE(decoder->hasAudio());
    std::vector<std::uint8_t> rgba;
    double at = -1;
    int pictures = 0;
    double last = -1;
    while (decoder->NextFrame(rgba, at)) {
        EXPECT_GT(at, last);
        last = at;
        ++pictures;
    }
    EXPECT_EQ(pictures, 15);
    ASSERT_EQ(rgba.size(), 96u * 64u * 4u);
    // The test pattern is bands of strong colours, opaque.
    int coloured = 0;
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const int hi = std::max({rgba[i], rgba[i + 1], rgba[i + 2]});
        const int lo = std::min({rgba[i], rgba[i + 1], rgba[i + 2]});
        if (hi - lo > 100) ++coloured;
        EXPECT_EQ(rgba[i + 3], 255);
        if (rgba[i + 3] != 255) break;
    }
    EXPECT_GT(coloured, 96 * 64 / 3);
    ASSERT_TRUE(decoder->Rewind());
    ASSERT_TRUE(decoder->NextFrame(rgba, at));
    EXPECT_DOUBLE_EQ(at, 0.0);
}

TEST_F(VideoPlayerTest, FilesThatAreMissingOrNoVideoAreRefusedWithAReason) {
    for (const std::string name : {"missing.mp4", "broken.mp4"}) {
        std::string error;
        EXPECT_EQ(VideoDecoder::Open(Clip(name), &error), nullptr) << name;
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
}

TEST_F(VideoPlayerTest, AFileIsPreparedWithItsLengthAndShowsItsPicturesOnTheClockWhileLooping) {
    VideoPlayer::SetPicturesWanted(true);
    auto& player = GameObject::Create("video").AddComponent<VideoPlayer>();
    player.url = Clip("small.mp4");
    player.isLooping = true;
    player.audioOutputMode = VideoAudioOutputMode::None;
    int loops = 0;
    auto s = player.loopPointReached.Subscribe([&](VideoPlayer&) { ++loops; });
    player.Play();
    StepFrames(1);
    ASSERT_TRUE(player.isPlaying());
    EXPECT_NEAR(player.length(), 1.5, 0.01);
    EXPECT_EQ(player.width(), 96);
    EXPECT_EQ(player.height(), 64);
    EXPECT_EQ(player.picture().size(), 96u * 64u * 4u);
    EXPECT_EQ(player.pictureVersion(), 1u);

    StepSeconds(1.0); // pictures at 0.1 s steps: ten more by then
    EXPECT_NEAR(static_cast<double>(player.pictureVersion()), 11.0, 1.0);
    StepSeconds(1.0); // past the end: round again from the first picture
    EXPECT_EQ(loops, 1);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_NEAR(static_cast<double>(player.pictureVersion()), 21.0, 1.0);
}

TEST_F(VideoPlayerTest, WithoutPicturesWantedTimeAdvancesAndNothingIsDecoded) {
    auto& player = GameObject::Create("video").AddComponent<VideoPlayer>();
    player.url = Clip("small.mp4");
    player.Play();
    StepSeconds(0.5);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_GT(player.time(), 0.4);
    EXPECT_EQ(player.pictureVersion(), 0u);
    EXPECT_TRUE(player.picture().empty());
}

TEST_F(VideoPlayerTest, ABrokenFileRaisesOneErrorAndNeverPlays) {
    VideoPlayer::SetPicturesWanted(true);
    auto& player = GameObject::Create("video").AddComponent<VideoPlayer>();
    player.url = Clip("broken.mp4");
    int prepared = 0;
    std::vector<std::string> errors;
    auto s1 = player.prepareCompleted.Subscribe([&](VideoPlayer&) { ++prepared; });
    auto s2 = player.errorReceived.Subscribe([&](VideoPlayer&, const std::string& e) { errors.push_back(e); });
    player.Play();
    StepFrames(5);
    EXPECT_EQ(prepared, 0);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(logs->Count(LogLevel::Warning), 1);
    EXPECT_TRUE(logs->Contains("broken.mp4"));
}

TEST_F(VideoPlayerTest, AFilesAudioTrackPlaysThroughTheTargetSource) {
    auto& go = GameObject::Create("video");
    auto& player = go.AddComponent<VideoPlayer>();
    auto& source = go.AddComponent<AudioSource>();
    player.url = Clip("withaudio.mp4");
    player.audioOutputMode = VideoAudioOutputMode::AudioSource;
    player.SetTargetAudioSource(0, &source);
    player.Play();
    StepFrames(1);
    ASSERT_TRUE(player.isPlaying());
    ASSERT_NE(source.clip(), nullptr);
    EXPECT_NEAR(source.clip()->length(), 1.0, 0.1);
    EXPECT_EQ(source.clip()->frequency(), 22050);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(VideoPlayerTest, ThePlayersPictureIsPublishedAsItsRuntimeTextureWhileThePlayerExists) {
    VideoPlayer::SetPicturesWanted(true);
    auto& player = GameObject::Create("video").AddComponent<VideoPlayer>();
    const std::string name = player.texture();
    ASSERT_FALSE(name.empty());
    ASSERT_EQ(RuntimeTextures::Find(name), &player);
    EXPECT_FALSE(player.CurrentPicture().HasPixels()) << "nothing decoded yet";
    player.url = Clip("small.mp4");
    player.Play();
    StepFrames(1);
    RuntimePicture picture = RuntimeTextures::Find(name)->CurrentPicture();
    ASSERT_TRUE(picture.HasPixels());
    EXPECT_EQ(picture.width, 96);
    EXPECT_EQ(picture.height, 64);
    EXPECT_EQ(picture.version, player.pictureVersion());
    EXPECT_EQ(picture.rgba, &player.picture());

    // Another file: the old picture is not shown as the new file's until the new one decodes.
    player.url = Clip("broken.mp4");
    player.Prepare();
    StepFrames(1);
    EXPECT_FALSE(player.CurrentPicture().HasPixels());

    Destroy(&player.gameObject());
    StepFrames(1);
    EXPECT_EQ(RuntimeTextures::Find(name), nullptr);
}
