// One channel's play: clip choice, random and time-scaled pitch, loop points, fades (and how
// the time scale bends them), effect filters, and following a target.
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/BaseScripts/AudioService/AudioServiceFixture.h"

using namespace AudioTests;

namespace {
class AudioChannelTest : public AudioServiceFixture {
protected:
    SoundChannelHelper* Play(SoundFileObject* s) { return service->PlaySound(s, static_cast<Engine::Transform*>(nullptr), nullptr); }
    int ClipIndex(SoundFileObject* s, SoundChannelHelper* c) {
        for (std::size_t i = 0; i < s->files.size(); ++i)
            if (s->files[i] == c->AudioSource()->clip()) return static_cast<int>(i);
        return -1;
    }
};
Engine::Transform* const NoTarget = nullptr;
} // namespace

TEST_F(AudioChannelTest, NeverRepeatAvoidsTheLastClipAcrossChannels) {
    auto* s = AddSound("s", 5.0f, 3);
    s->neverRepeat = true;
    s->maxPlayingInstances = 0;
    auto* plain = AddSound("plain", 5.0f, 3);
    plain->maxPlayingInstances = 0;
    Build();
    int last = -1;
    std::set<int> used;
    for (int i = 0; i < 40; ++i) {
        auto* c = Play(s);
        int index = ClipIndex(s, c);
        EXPECT_NE(index, last) << "play " << i;
        EXPECT_EQ(s->lastClipIndex, index);
        used.insert(index);
        last = index;
        c->Stop(true);
    }
    EXPECT_EQ(used.size(), 3u);
    bool repeated = false;
    last = -1;
    for (int i = 0; i < 40; ++i) {
        auto* c = Play(plain);
        repeated = repeated || ClipIndex(plain, c) == last;
        last = ClipIndex(plain, c);
        c->Stop(true);
    }
    EXPECT_TRUE(repeated);
    EXPECT_EQ(plain->lastClipIndex, -1);
}

TEST_F(AudioChannelTest, AMissingClipWarnsAndAnAssetWithoutClipsPlaysNothing) {
    auto* gap = AddSound("gap", 0.5f, 2);
    gap->files[0] = nullptr;
    gap->files[1] = nullptr;
    auto* empty = AddSound("empty", 0.5f, 0);
    Build();
    auto* c = Play(gap);
    EXPECT_TRUE(logs->Contains("Missing AudioClip at index "));
    EXPECT_TRUE(logs->Contains(" in gap's library!"));
    StepFrames(2);
    EXPECT_TRUE(c->IsFree()) << "silence ends at once";
    auto* e = Play(empty);
    EXPECT_FALSE(e->AudioSource()->isPlaying());
    EXPECT_TRUE(e->IsFree());
}

TEST_F(AudioChannelTest, ALoopingSoundPicksAClipAndPitchAgainEachTimeItWraps) {
    auto* s = AddSound("s", 0.25f, 3);
    s->loopMode = LoopMode::Looping;
    s->neverRepeat = true;
    s->pitchShift = 0.05f;
    Build();
    auto* c = Play(s);
    std::vector<int> clips{ClipIndex(s, c)};
    for (int i = 0; i < 60; ++i) {
        StepFrames(1);
        if (ClipIndex(s, c) != clips.back()) clips.push_back(ClipIndex(s, c));
    }
    EXPECT_GE(clips.size(), 3u) << "about one new clip per wrap";
    EXPECT_FALSE(c->IsFree()) << "a looping channel stays busy";
}

TEST_F(AudioChannelTest, LoopPointsJumpBackOncePastTheEndPoint) {
    auto* s = AddSound("s", 4.0f);
    s->loopMode = LoopMode::LoopWithLoopPoints;
    s->loopStart = 1.0f;
    s->loopEnd = 3.0f;
    Build();
    auto* c = Play(s);
    EXPECT_EQ(c->LoopStart(), 22050);
    EXPECT_EQ(c->LoopEnd(), 3 * 22050);
    Engine::AudioSource& source = *c->AudioSource();
    StepSeconds(2.99);
    EXPECT_GT(source.time(), 2.9f);
    StepFrames(2);
    EXPECT_LT(source.time(), 1.1f);
    EXPECT_GE(source.time(), 1.0f);
    StepSeconds(3.0);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_LT(source.time(), 3.05f);
}

TEST_F(AudioChannelTest, RandomPitchFollowsTheTimeScaleAndStaysInRange) {
    Build();
    auto make = [](float start, float shift, bool ignore) {
        SoundFileObject s;
        s.startingPitch = start;
        s.pitchShift = shift;
        s.ignoreTimeScale = ignore;
        return s;
    };
    struct Case {
        const char* what;
        float timeScale;
        SoundFileObject asset;
        float min, max;
    };
    std::vector<Case> cases = {
        {"no spread is the starting pitch, even above 3", 1.0f, make(4.0f, 0.0f, false), 4.0f, 4.0f},
        {"scaled by the time scale", 0.5f, make(1.2f, 0.0f, false), 0.6f, 0.6f},
        {"time scale 0 gives 0", 0.0f, make(1.0f, 0.05f, false), 0.0f, 0.0f},
        {"ignoring the time scale", 0.5f, make(1.0f, 0.0f, true), 1.0f, 1.0f},
        {"the spread is kept within 3", 1.0f, make(2.99f, 0.05f, false), 2.94f, 3.0f},
        {"default spread", 1.0f, make(1.0f, 0.05f, false), 0.95f, 1.05f},
    };
    for (const auto& c : cases) {
        Engine::Time::SetTimeScale(c.timeScale);
        for (int i = 0; i < 200; ++i) {
            float p = SoundFileObject::GetRandomPitch(c.asset, settings.timeScaledSounds);
            ASSERT_GE(p, c.min) << c.what;
            ASSERT_LE(p, c.max) << c.what;
        }
    }
}

TEST_F(AudioChannelTest, SoundNeverDrawsFromTheGameplayStream) {
    auto* s = AddSound("s", 0.5f, 3);
    s->pitchShift = 0.05f;
    s->maxPlayingInstances = 0;
    Build();
    Engine::RandomStream reference = Engine::Random::Gameplay();
    for (int i = 0; i < 20; ++i) Play(s);
    service->MuteSound(true);
    EXPECT_EQ(Engine::Random::Gameplay().NextUInt(), reference.NextUInt());
}

TEST_F(AudioChannelTest, TheTimeScaleReachesThePitchOnce) {
    auto* s = AddSound("s", 5.0f);
    auto* m = AddMusic("m");
    Build();
    Engine::Time::SetTimeScale(0.5f);
    auto* sc = Play(s);
    EXPECT_FLOAT_EQ(sc->AudioSource()->pitch(), 0.5f) << "half speed, not 0.5 - 1 + 0.5 = 0";
    service->PlayMusic(m, true);
    Engine::AudioSource& music = *service->MainMusicHelper()->AudioSource();
    EXPECT_FLOAT_EQ(music.pitch(), 0.5f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(sc->AudioSource()->pitch(), 0.5f) << "the change seen in the next frame was already in the pitch";
    EXPECT_FLOAT_EQ(music.pitch(), 0.5f);
    Engine::Time::SetTimeScale(1.0f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(sc->AudioSource()->pitch(), 1.0f);
    EXPECT_FLOAT_EQ(music.pitch(), 1.0f);

    s->startingPitch = 1.1f;
    auto* tuned = Play(s);
    Engine::Time::SetTimeScale(0.5f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(tuned->AudioSource()->pitch(), 0.6f) << "old pitch - old scale + new scale";
}

TEST_F(AudioChannelTest, FadesInAndOutOverFractionsOfTheClip) {
    auto* s = AddSound("s", 2.0f);
    s->fadeInOut = true;
    s->fadeInDuration = 0.25f;  // 0.5 s
    s->fadeOutDuration = 0.25f; // the last 0.5 s
    Build();
    auto* c = Play(s);
    Engine::AudioSource& source = *c->AudioSource();
    EXPECT_LT(source.volume(), 0.1f) << "the first fade step runs at once";
    StepSeconds(0.25);
    EXPECT_NEAR(source.volume(), 0.5f, 0.05f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
    StepSeconds(1.0);
    EXPECT_NEAR(source.volume(), 0.5f, 0.06f) << "half way through the closing fade";
    StepSeconds(0.3);
    EXPECT_FALSE(source.isPlaying());
    StepFrames(1);
    EXPECT_TRUE(c->IsFree());
}

TEST_F(AudioChannelTest, MusicFadesFollowTheGameClockUnlessTheyIgnoreIt) {
    auto* scaled = AddMusic("scaled");
    auto* steady = AddMusic("steady");
    steady->ignoreTimeScale = true;
    Build();
    auto* main = service->FadeMusicIn(scaled, 1.0f, true);
    auto* other = service->PlayMusic(steady, static_cast<Engine::Transform*>(nullptr), nullptr);
    other->BeginFadeIn(1.0f);
    StepSeconds(0.5);
    EXPECT_NEAR(main->AudioSource()->volume(), 0.5f, 0.05f);
    Engine::Time::SetTimeScale(0.0f);
    StepFrames(30);
    EXPECT_NEAR(main->AudioSource()->volume(), 0.5f, 0.05f) << "a paused game holds a scaled fade";
    EXPECT_FLOAT_EQ(other->AudioSource()->volume(), 1.0f) << "an unscaled fade goes on";
    Engine::Time::SetTimeScale(2.0f);
    StepFrames(16);
    EXPECT_FLOAT_EQ(main->AudioSource()->volume(), 1.0f);
}

TEST_F(AudioChannelTest, TheMainMusicFadesOutFromNowAndStopsItsSource) {
    auto* m = AddMusic("m");
    Build();
    service->PlayMusic(m, true);
    auto* main = service->FadeMainMusicOut(1.0f);
    StepSeconds(0.5);
    EXPECT_NEAR(main->AudioSource()->volume(), 0.5f, 0.05f);
    StepSeconds(0.55);
    EXPECT_FALSE(main->AudioSource()->isPlaying());
    EXPECT_FALSE(main->IsFree()) << "a looping music channel stays taken until stopped or played again";
    service->PlayMusic(m, true);
    EXPECT_FLOAT_EQ(main->AudioSource()->volume(), 1.0f) << "a new play ends the fade";
}

TEST_F(AudioChannelTest, EffectsFollowTheAssetPlayed) {
    auto* filtered = AddSound("filtered", 5.0f);
    filtered->lowPassFilter = {true, 800.0f, 2.0f};
    filtered->reverbFilter.enabled = true;
    filtered->reverbFilter.reverbPreset = 3;
    filtered->reverbFilter.decayTime = 2.5f;
    filtered->bypassReverbZones = true;
    auto* plain = AddSound("plain", 5.0f);
    Build();
    auto* c = Play(filtered);
    auto* low = c->gameObject().GetComponent<Engine::AudioLowPassFilter>();
    auto* reverb = c->gameObject().GetComponent<Engine::AudioReverbFilter>();
    ASSERT_NE(low, nullptr);
    ASSERT_NE(reverb, nullptr);
    EXPECT_TRUE(low->enabled());
    EXPECT_EQ(low->cutoffFrequency, 800.0f);
    EXPECT_EQ(low->lowpassResonanceQ, 2.0f);
    EXPECT_EQ(static_cast<int>(reverb->reverbPreset()), 3);
    EXPECT_EQ(reverb->decayTime, 2.5f) << "the asset's values win over the preset's";
    EXPECT_TRUE(c->AudioSource()->bypassReverbZones());
    EXPECT_EQ(c->gameObject().GetComponent<Engine::AudioEchoFilter>(), nullptr) << "filters are made only when needed";
    c->Play(plain);
    EXPECT_FALSE(low->enabled());
    EXPECT_FALSE(reverb->enabled());
    EXPECT_FALSE(c->AudioSource()->bypassReverbZones());
}

TEST_F(AudioChannelTest, PositionedSoundsFollowTheirTargetOrBecomeItsChild) {
    auto* s = AddSound("s", 5.0f);
    s->spatialize = true;
    auto* flat = AddSound("flat", 5.0f);
    for (auto mode : {AudioServiceSettings::SpatializeUpdateMode::Default, AudioServiceSettings::SpatializeUpdateMode::Parented}) {
        settings.spatializationMode = mode;
        Build();
        auto& target = Engine::GameObject::Create("target").transform();
        target.SetPosition({2, 0, 0});
        auto* c = service->PlaySound(s, &target, nullptr);
        EXPECT_EQ(c->AudioSource()->spatialBlend(), 1.0f);
        EXPECT_EQ(c->AudioSource()->maxDistance(), 7.0f) << "the service's default distance";
        EXPECT_EQ(c->transform().position(), (Engine::Vector3{2, 0, 0}));
        target.SetPosition({5, 0, 0});
        StepFrames(1);
        EXPECT_EQ(c->transform().position(), (Engine::Vector3{5, 0, 0}));
        if (mode == AudioServiceSettings::SpatializeUpdateMode::Parented) {
            EXPECT_EQ(c->transform().parent(), &target);
            service->PlaySound(s, Engine::Vector3{9, 9, 9}, c);
            EXPECT_EQ(c->transform().parent(), &target) << "a later position play leaves it a child";
            EXPECT_EQ(c->transform().position(), (Engine::Vector3{9, 9, 9}));
        } else {
            EXPECT_EQ(c->transform().parent(), Manager().SourceHolder());
            EXPECT_EQ(c->SpatializationTarget(), &target);
        }
        auto* f = service->PlaySound(flat, &target, nullptr);
        EXPECT_EQ(f->AudioSource()->spatialBlend(), 0.0f);
        EXPECT_EQ(f->SpatializationTarget(), nullptr) << "a flat sound ignores its target";
        service.reset();
    }
}
