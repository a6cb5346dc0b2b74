// The video player's preparation, play and end, and its audio track sent to an AudioSource.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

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
