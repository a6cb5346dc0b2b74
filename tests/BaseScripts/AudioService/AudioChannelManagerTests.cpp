// The channel pools: allocation, the instance limit, plays on given channels, one-shot channels
// freeing themselves, stops and queries, the main music channel, and the time-scale callback.
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/BaseScripts/AudioService/AudioServiceFixture.h"

using namespace AudioTests;

namespace {
class AudioChannelManagerTest : public AudioServiceFixture {
protected:
    SoundChannelHelper* Play(SoundFileObject* s, SoundChannelHelper* on = nullptr) {
        return service->PlaySound(s, static_cast<Engine::Transform*>(nullptr), on);
    }
};
Engine::Transform* const NoTarget = nullptr;
} // namespace

TEST_F(AudioChannelManagerTest, StartMakesThePoolsAndTheMainMusicChannel) {
    settings.startingSoundChannels = 4;
    settings.startingMusicChannels = 2;
    Build();
    ASSERT_EQ(Manager().SoundHelpers().size(), 4u);
    ASSERT_EQ(Manager().MusicHelpers().size(), 2u);
    EXPECT_EQ(service->MainMusicHelper(), &MusicChannel(0));
    Engine::Transform* sources = Manager().SourceHolder();
    ASSERT_NE(sources, nullptr);
    EXPECT_EQ(sources->gameObject().name, "Sources");
    EXPECT_EQ(sources->parent(), &Manager().transform());
    EXPECT_EQ(SoundChannel(3).transform().parent(), sources);
    EXPECT_EQ(SoundChannel(0).gameObject().name, "AudioChannel");
    EXPECT_TRUE(SoundChannel(0).IsFree());
    EXPECT_EQ(Manager().gameObject().name, "AudioService");
    EXPECT_EQ(Manager().gameObject().scene(), &Engine::World::Current().DontDestroyScene());
}

TEST_F(AudioChannelManagerTest, APlayBeforeTheManagerStartsMakesAChannelOutsideSources) {
    auto* s = AddSound("s");
    Build(false);
    auto* early = Play(s);
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->transform().parent(), nullptr);
    StepFrames(1);
    EXPECT_EQ(Manager().SoundHelpers().size(), 17u);
    EXPECT_EQ(&SoundChannel(0), early) << "the early channel stays first";
}

TEST_F(AudioChannelManagerTest, AFullPoolGrowsOnlyWithDynamicAllocation) {
    auto* s = AddSound("s", 5.0f);
    s->maxPlayingInstances = 0;
    for (bool dynamic : {true, false}) {
        SCOPED_TRACE(dynamic ? "dynamic" : "fixed");
        settings.dynamicSourceAllocation = dynamic;
        Build();
        for (int i = 0; i < 16; ++i) ASSERT_NE(Play(s), nullptr);
        auto* extra = Play(s);
        if (dynamic) {
            ASSERT_NE(extra, nullptr);
            EXPECT_EQ(Manager().SoundHelpers().size(), 17u);
            EXPECT_EQ(extra, &SoundChannel(16));
        } else {
            EXPECT_EQ(extra, nullptr);
            EXPECT_EQ(Manager().SoundHelpers().size(), 16u);
            EXPECT_TRUE(logs->Contains("AudioService Error: Ran out of Sound Sources! Please enable Dynamic Source Allocation"));
        }
        service.reset();
    }
}

TEST_F(AudioChannelManagerTest, TheInstanceLimitRestartsTheOldestChannelOnceExceeded) {
    auto* s = AddSound("s", 5.0f);
    s->maxPlayingInstances = 1;
    Build();
    auto* first = Play(s);
    StepFrames(3);
    auto* second = Play(s);
    ASSERT_NE(first, second);
    StepFrames(3);
    auto* third = Play(s);
    EXPECT_EQ(third, first) << "a limit of 1 lets two channels play; the third play restarts the oldest";
    EXPECT_EQ(BusySoundChannels(), 2);
    EXPECT_EQ(first->AudioSource()->time(), 0.0f);
    EXPECT_EQ(Manager().LimitedSoundChannels(s), (std::vector<SoundChannelHelper*>{second, first}));
}

TEST_F(AudioChannelManagerTest, UnlimitedAssetsAndGivenChannelsAreNotTracked) {
    auto* free = AddSound("free", 5.0f);
    free->maxPlayingInstances = 0;
    auto* limited = AddSound("limited", 5.0f);
    limited->maxPlayingInstances = 1;
    Build();
    for (int i = 0; i < 16; ++i) Play(free);
    EXPECT_EQ(BusySoundChannels(), 16);
    EXPECT_TRUE(Manager().LimitedSoundChannels(free).empty());
    service->StopAllSounds(true);

    auto* given = &SoundChannel(5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Play(limited, given), given);
    EXPECT_TRUE(Manager().LimitedSoundChannels(limited).empty());
}

TEST_F(AudioChannelManagerTest, AOneShotChannelFreesItselfWhenItsClipEnds) {
    auto* s = AddSound("s", 0.5f);
    Build();
    auto* channel = Play(s);
    ASSERT_FALSE(channel->IsFree());
    EXPECT_EQ(Manager().LimitedSoundChannels(s).size(), 1u);
    StepFrames(29);
    EXPECT_FALSE(channel->IsFree());
    StepFrames(2);
    EXPECT_TRUE(channel->IsFree());
    EXPECT_TRUE(Manager().LimitedSoundChannels(s).empty()) << "a freed channel leaves the asset's limit list";
    EXPECT_FALSE(service->IsSoundPlaying(s, NoTarget));
}

TEST_F(AudioChannelManagerTest, StopsReachTheChannelThatActuallySounds) {
    // Channel 0 keeps the asset's clip after an instant stop; channel 1 still plays it.
    auto* s = AddSound("s", 5.0f);
    auto* m = AddMusic("m");
    Build();
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        auto* a = Play(s);
        auto* b = Play(s);
        a->Stop(true);
        ASSERT_TRUE(b->AudioSource()->isPlaying());
        if (variant == 0) {
            EXPECT_TRUE(service->StopSoundIfPlaying(s, NoTarget, true));
        } else if (variant == 1) {
            service->StopSound(s, NoTarget, true);
        } else {
            EXPECT_TRUE(service->StopSoundIfPlaying(s, Engine::Vector3{3, 0, 0}, true)) << "a 2D sound matches any position";
        }
        EXPECT_FALSE(b->AudioSource()->isPlaying());
        EXPECT_FALSE(service->IsSoundPlaying(s, NoTarget));
    }
    auto* one = service->PlayMusic(m, NoTarget, nullptr);
    auto* two = service->PlayMusic(m, NoTarget, nullptr);
    one->Stop(true);
    EXPECT_EQ(service->StopMusic(m, NoTarget, true), two);
    EXPECT_FALSE(service->IsMusicPlaying(m));
    EXPECT_FALSE(service->StopMusicIfPlaying(m, NoTarget, true));
}

TEST_F(AudioChannelManagerTest, AStopThatLetsTheClipFinishFreesTheChannelAtOnce) {
    auto* s = AddSound("s", 0.5f);
    Build();
    auto* channel = Play(s);
    service->StopSound(s, NoTarget, false);
    EXPECT_TRUE(channel->IsFree());
    EXPECT_TRUE(channel->AudioSource()->isPlaying());
    EXPECT_TRUE(service->IsSoundPlaying(s, NoTarget));
    StepSeconds(0.55);
    EXPECT_FALSE(channel->AudioSource()->isPlaying());
}

TEST_F(AudioChannelManagerTest, QueriesMatchTargetsAndPositionsOfPositionedSounds) {
    auto* s = AddSound("s", 5.0f);
    s->spatialize = true;
    Build();
    auto& a = Engine::GameObject::Create("a").transform();
    auto& b = Engine::GameObject::Create("b").transform();
    service->PlaySound(s, &a, nullptr);
    EXPECT_TRUE(service->IsSoundPlaying(s, &a));
    EXPECT_TRUE(service->IsSoundPlaying(s, NoTarget));
    EXPECT_FALSE(service->IsSoundPlaying(s, &b));
    service->PlaySound(s, Engine::Vector3{1, 2, 3}, nullptr);
    EXPECT_TRUE(service->IsSoundPlaying(s, Engine::Vector3{1, 2, 3.000001f}));
    EXPECT_FALSE(service->IsSoundPlaying(s, Engine::Vector3{1, 2, 3.01f}));
    EXPECT_FALSE(service->StopSoundIfPlaying(s, &b, true));
    EXPECT_TRUE(service->StopSoundIfPlaying(s, &a, true));
    EXPECT_FALSE(service->IsSoundPlaying(s, &a));
    SoundChannelHelper* found = nullptr;
    EXPECT_TRUE(service->TryGetPlayingSound(s, found));
    EXPECT_EQ(found->SpatializationPosition(), (Engine::Vector3{1, 2, 3}));
    EXPECT_FALSE(service->IsSoundPlaying(nullptr, NoTarget));
    service->StopSound(nullptr, NoTarget, true);
}

TEST_F(AudioChannelManagerTest, MainMusicPlaysAndReportsTheMainChannel) {
    auto* menu = AddMusic("menu");
    auto* battle = AddMusic("battle");
    Build();
    int played = 0;
    auto sub = service->OnMusicPlayed().Subscribe([&](MusicFileObject*) { ++played; });
    EXPECT_EQ(service->PlayMusic(menu, false), &MusicChannel(0)) << "a free main channel is taken like any other";
    EXPECT_EQ(MusicChannel(0).AudioFile(), menu);
    EXPECT_EQ(service->PlayMusic(battle, false), &MusicChannel(0)) << "the main channel is returned, not the one that plays";
    EXPECT_EQ(MusicChannel(1).AudioFile(), battle);
    EXPECT_EQ(MusicChannel(0).AudioFile(), menu);
    EXPECT_EQ(played, 2);

    EXPECT_EQ(service->FadeMusicIn(battle, 1.0f, true), &MusicChannel(0));
    EXPECT_EQ(MusicChannel(0).AudioFile(), battle) << "the main fade-in plays on the main channel, limit or not";
    EXPECT_EQ(played, 3);
    EXPECT_EQ(service->PlayMusic(nullptr, true), nullptr);
    EXPECT_TRUE(logs->Contains("AudioService was passed a null music file!"));
}

TEST_F(AudioChannelManagerTest, WithoutMusicChannelsMainPlaysFallBackToAFreeChannel) {
    settings.startingMusicChannels = 0;
    auto* m = AddMusic("m");
    Build();
    EXPECT_EQ(service->MainMusicHelper(), nullptr);
    EXPECT_EQ(service->FadeMainMusicOut(1.0f), nullptr);
    EXPECT_TRUE(logs->Contains("Tried to fade out Main Music when no music was marked as Main!"));
    service->FadeMusicIn(m, 1.0f, true);
    EXPECT_TRUE(service->IsMusicPlaying(m));
    EXPECT_EQ(service->MainMusicHelper(), nullptr) << "the main channel is chosen once, at start";
}

TEST_F(AudioChannelManagerTest, FadingOutMusicThatIsNotPlayingWarns) {
    auto* m = AddMusic("theme");
    Build();
    EXPECT_EQ(service->FadeMusicOut(AudioEnumValue{0, "theme"}, 1.0f), nullptr);
    EXPECT_TRUE(logs->Contains(
        "Cannot fade out track theme (Tovane::BaseServices::Audio::MusicFileObject) because track is not currently playing!"));
    EXPECT_EQ(service->FadeMusicOut(static_cast<MusicChannelHelper*>(nullptr), 1.0f), nullptr);
    EXPECT_TRUE(logs->Contains("AudioService was passed a null music helper!"));
    service->PlayMusic(m, true);
    EXPECT_EQ(service->FadeMusicOut(AudioEnumValue{0, "theme"}, 1.0f), &MusicChannel(0));
}

TEST_F(AudioChannelManagerTest, ATimeScaleChangeIsReportedOnceWithTheOldScale) {
    Build();
    std::vector<float> seen;
    auto sub = AudioServiceInternal::OnTimeScaleChanged().Subscribe([&](float previous) { seen.push_back(previous); });
    StepFrames(2);
    EXPECT_TRUE(seen.empty());
    Engine::Time::SetTimeScale(0.5f);
    StepFrames(3);
    EXPECT_EQ(seen, std::vector<float>{1.0f});
    EXPECT_EQ(Manager().PrevTimeScale(), 0.5f);
}

TEST_F(AudioChannelManagerTest, SceneLoadsStopSoundsOnlyWhenAsked) {
    auto* s = AddSound("s", 5.0f);
    auto* m = AddMusic("m");
    for (bool stop : {false, true}) {
        SCOPED_TRACE(stop);
        settings.stopSoundsOnSceneLoad = stop;
        Build();
        Play(s);
        service->PlayMusic(m, true);
        Engine::SceneManager::Register(1, "Other", {});
        Engine::SceneManager::LoadScene(1, Engine::LoadSceneMode::Additive);
        EXPECT_EQ(service->IsSoundPlaying(s, NoTarget), !stop);
        EXPECT_TRUE(service->IsMusicPlaying(m)) << "a scene load never stops music";
        service.reset();
        Engine::SceneManager::LoadScene(0);
    }
}
