// The ready-made audio components: players driven by their object's life, contact, overlap and
// particle sounds, editor-bound events, and a video's sound routed through a reserved channel.
#include <gtest/gtest.h>

#include "BaseScripts/Runtime/AudioService/Components/AudioCollisionFeedback.h"
#include "BaseScripts/Runtime/AudioService/Components/AudioEvents.h"
#include "BaseScripts/Runtime/AudioService/Components/AudioParticles.h"
#include "BaseScripts/Runtime/AudioService/Components/AudioTriggerFeedback.h"
#include "BaseScripts/Runtime/AudioService/Components/MusicPlayer.h"
#include "BaseScripts/Runtime/AudioService/Components/SoundPlayer.h"
#include "BaseScripts/Runtime/AudioService/Components/VideoPlayerVolume.h"
#include "engine/physics/BoxCollider.h"
#include "tests/BaseScripts/AudioService/AudioServiceFixture.h"

using namespace AudioTests;

namespace {

class AudioComponentTest : public AudioServiceFixture {
protected:
    int Plays() { return played; }
    void CountPlays() {
        playSub = service->OnSoundPlayed().Subscribe([this](SoundFileObject*) { ++played; });
    }
    int played = 0;
    Engine::Subscription playSub;
};

Engine::Transform* const NoTarget = nullptr;

} // namespace

TEST_F(AudioComponentTest, ASoundPlayerPlaysOnceWhenStartedAndStopsWhenDisabled) {
    auto* s = AddSound("s", 5.0f);
    Build();
    CountPlays();
    auto& go = Engine::GameObject::Create("player");
    auto& player = go.AddComponent<SoundPlayer>();
    player.audio = s;
    player.onEnable = AudioPlaybackBehaviour::Play; // with onStart also Play, one delayed play runs
    StepFrames(2);
    EXPECT_EQ(Plays(), 1);
    ASSERT_NE(player.SoundHelper(), nullptr);
    EXPECT_TRUE(service->IsSoundPlaying(s, NoTarget));
    go.SetActive(false);
    EXPECT_FALSE(service->IsSoundPlaying(s, NoTarget));
}

TEST_F(AudioComponentTest, PlayersWaitForTheAudioServiceToExist) {
    auto* s = AddSound("s", 5.0f);
    auto& player = Engine::GameObject::Create("player").AddComponent<SoundPlayer>();
    player.audio = s;
    StepFrames(3);
    EXPECT_EQ(player.SoundHelper(), nullptr);
    Build();
    StepFrames(1);
    EXPECT_TRUE(service->IsSoundPlaying(s, NoTarget));
}

TEST_F(AudioComponentTest, AMusicPlayerLeavesMusicThatAlreadyPlays) {
    auto* m = AddMusic("m");
    Build();
    service->PlayMusic(m, true);
    int played = 0;
    auto sub = service->OnMusicPlayed().Subscribe([&](MusicFileObject*) { ++played; });
    auto& go = Engine::GameObject::Create("music");
    auto& player = go.AddComponent<MusicPlayer>();
    player.audio = m;
    StepFrames(3);
    EXPECT_EQ(played, 0);
    player.restartOnReplay = true;
    player.keepPlaybackPosition = false;
    player.Play();
    EXPECT_EQ(played, 1);
    Engine::Destroy(&go);
    StepFrames(1);
    EXPECT_FALSE(service->IsMusicPlaying(m)) << "by default a music player stops its music when destroyed";
}

TEST_F(AudioComponentTest, AMusicPlayerKeepsThePlaybackPositionOfTheMainMusic) {
    auto* a = AddMusic("a");
    auto* b = AddMusic("b");
    Build();
    service->PlayMusic(a, true);
    StepSeconds(1.0);
    auto& player = Engine::GameObject::Create("music").AddComponent<MusicPlayer>();
    player.audio = b;
    StepFrames(2);
    ASSERT_NE(player.MusicHelper(), nullptr);
    EXPECT_NE(player.MusicHelper(), service->MainMusicHelper()) << "the busy main channel is not taken";
    EXPECT_NEAR(player.MusicHelper()->AudioSource()->time(), 1.0f, 0.05f);
}

TEST_F(AudioComponentTest, CrossFadesHandOverFromTheMainMusicAfterTheFade) {
    struct Case {
        MusicPlayer::FadeBehaviour behaviour;
        double fadeOut;
    };
    for (const Case& c : {Case{MusicPlayer::FadeBehaviour::CrossFadeIn, 2.0}, Case{MusicPlayer::FadeBehaviour::FadeOutAndFadeIn, 1.0}}) {
        SCOPED_TRACE(c.fadeOut);
        library->Music.clear();
        auto* old = AddMusic("old");
        auto* next = AddMusic("next");
        Build();
        service->PlayMusic(old, true);
        auto* main = service->MainMusicHelper();
        auto& player = Engine::GameObject::Create("music").AddComponent<MusicPlayer>();
        player.audio = next;
        player.fadeBehaviour = c.behaviour;
        player.fadeTime = 2.0f;
        StepFrames(2);
        StepSeconds(c.fadeOut * 0.5);
        EXPECT_NEAR(main->AudioSource()->volume(), 0.5f, 0.05f);
        EXPECT_FALSE(service->IsMusicPlaying(next));
        StepSeconds(c.fadeOut * 0.5 + 0.05);
        EXPECT_FALSE(main->AudioSource()->isPlaying());
        EXPECT_TRUE(service->IsMusicPlaying(next));
        service.reset();
    }
}

TEST_F(AudioComponentTest, ContactSoundsNeedAListedLayerAndPlayWhereTheContactWas) {
    auto* s = AddSound("s", 5.0f);
    s->spatialize = true;
    Build();
    CountPlays();
    auto& feedback = Engine::GameObject::Create("wall").AddComponent<AudioCollisionFeedback>();
    feedback.audio = s;
    auto& other = Engine::GameObject::Create("ball");
    other.layer = 3;
    auto& collider = other.AddComponent<Engine::BoxCollider>();
    Engine::Collision hit;
    hit.collider = &collider;
    hit.layer = 3;
    hit.contacts.push_back({{1, 2, 3}});
    feedback.OnCollisionEnter(hit);
    EXPECT_EQ(Plays(), 0) << "an empty mask never plays";

    feedback.collidesWith = 1 << 3;
    feedback.triggerEvent = AudioCollisionFeedback::CollisionEvent::ContactEnds;
    feedback.OnCollisionEnter(hit);
    EXPECT_EQ(Plays(), 0);
    Engine::Collision parted = hit;
    parted.contacts.clear();
    feedback.OnCollisionExit(parted);
    EXPECT_EQ(Plays(), 1);
    EXPECT_TRUE(service->IsSoundPlaying(s, Engine::Vector3{1, 2, 3})) << "the end of a contact sounds where it began";

    feedback.triggerEvent = AudioCollisionFeedback::CollisionEvent::ContactPersists;
    feedback.OnCollisionEnter(hit);
    StepFrames(6); // 0.1 s: five physics steps
    EXPECT_EQ(Plays(), 6);
    feedback.OnCollisionExit(parted);
    StepFrames(6);
    EXPECT_EQ(Plays(), 6);
}

TEST_F(AudioComponentTest, OverlapSoundsNeedAListedLayer) {
    auto* s = AddSound("s", 5.0f);
    s->maxPlayingInstances = 0;
    Build();
    CountPlays();
    auto& feedback = Engine::GameObject::Create("zone").AddComponent<AudioTriggerFeedback>();
    feedback.audio = s;
    feedback.triggersWith = 1 << 2;
    auto& inside = Engine::GameObject::Create("inside");
    inside.layer = 2;
    auto& insideCollider = inside.AddComponent<Engine::BoxCollider>();
    auto& outside = Engine::GameObject::Create("outside");
    outside.layer = 4;
    auto& outsideCollider = outside.AddComponent<Engine::BoxCollider>();
    feedback.OnTriggerEnter(outsideCollider);
    feedback.OnTriggerEnter(insideCollider);
    feedback.OnTriggerStay(insideCollider);
    EXPECT_EQ(Plays(), 1);
    feedback.triggerEvent = AudioTriggerFeedback::TriggerEvent::OverlapEnds;
    feedback.OnTriggerExit(insideCollider);
    EXPECT_EQ(Plays(), 2);
}

TEST_F(AudioComponentTest, ParticleSoundsPlayOncePerFrameWithNewParticles) {
    auto* s = AddSound("s", 0.1f);
    s->maxPlayingInstances = 0;
    Build();
    CountPlays();
    auto& go = Engine::GameObject::Create("sparks");
    auto& system = go.AddComponent<Engine::ParticleSystem>();
    system.main.playOnAwake = false;
    system.emission.rateOverTime = 0;
    auto& feedback = go.AddComponent<AudioParticles>();
    feedback.audio = s;
    StepFrames(2);
    EXPECT_EQ(Plays(), 0) << "no particles, no sound";
    system.Emit(5);
    StepFrames(1);
    EXPECT_EQ(Plays(), 1) << "five at once are one sound";
    StepFrames(3);
    EXPECT_EQ(Plays(), 1) << "the same particles growing older";
    system.Emit(1);
    StepFrames(1);
    EXPECT_EQ(Plays(), 2);
}

TEST_F(AudioComponentTest, EventsFindSoundsByTheirGeneratedEnumerationName) {
    AddSound("click");
    auto* levelUp = AddSound("level-up", 5.0f);
    library->soundNamespaceGenerated = "Test.";
    library->soundEnumGenerated = "TestSounds";
    GeneratedAudioEnums::Register("Test.TestSounds", {"click", "levelup"});
    Build();
    auto& events = Engine::GameObject::Create("events").AddComponent<AudioEvents>();
    EXPECT_EQ(events.SoundNameToIndex("levelup"), 1);
    EXPECT_EQ(events.SoundNameToIndex("Test.TestSounds.levelup"), 1) << "only the part after the last period counts";
    EXPECT_EQ(events.SoundNameToIndex("level-up"), -1);
    events.PlaySoundByEnum("Test.TestSounds.levelup");
    EXPECT_TRUE(service->IsSoundPlaying(levelUp, NoTarget));
    events.StopSoundByEnumInstantly("levelup");
    EXPECT_FALSE(service->IsSoundPlaying(levelUp, NoTarget));
    events.SetSoundVolume(0.5f);
    EXPECT_EQ(service->SoundVolume(), 0.5f);

    GeneratedAudioEnums::Register("Test.TestSounds", {"click", "levelup", "stale"});
    events.PlaySoundByEnum("stale");
    EXPECT_TRUE(logs->Contains("Provided sound \"stale\" does not exist in library \"TestLibrary\"!"));
}

TEST_F(AudioComponentTest, AVideoKeepsOneReservedChannelThatFollowsTheSoundVolume) {
    settings.startingSoundChannels = 2;
    settings.dynamicSourceAllocation = false;
    Build();
    auto& go = Engine::GameObject::Create("video");
    auto& player = go.AddComponent<Engine::VideoPlayer>();
    auto clip = std::make_shared<Engine::VideoClip>();
    clip->length = 10.0;
    clip->audioTrack = Clip(10.0f, "track");
    player.clip = clip;
    player.isLooping = true;
    auto& volume = go.AddComponent<VideoPlayerVolume>();
    volume.videoPlayer = &player;
    volume.relativeVolume = 0.5f;
    volume.OnEnable();
    player.Prepare();
    StepFrames(3);
    SoundChannelHelper* channel = volume.SoundHelper();
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->Reserved);
    EXPECT_FALSE(channel->IsFree());
    EXPECT_TRUE(player.isPlaying());
    Engine::AudioSource* source = channel->AudioSource();
    EXPECT_EQ(source->clip(), clip->audioTrack);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    service->SetSoundVolume(0.5f);
    EXPECT_FLOAT_EQ(source->volume(), 0.25f);

    for (int again = 0; again < 3; ++again) {
        player.prepareCompleted.Raise(player);
        StepFrames(2);
    }
    EXPECT_EQ(volume.SoundHelper(), channel) << "each preparation reuses the channel it holds";
    int reserved = 0;
    for (const auto& h : Manager().SoundHelpers()) reserved += h->Reserved ? 1 : 0;
    EXPECT_EQ(reserved, 1);

    service->StopAllSounds(true);
    EXPECT_FALSE(source->isPlaying()) << "stopping all sounds silences the video too";
    volume.SetEnabled(false);
    EXPECT_FALSE(channel->Reserved);
    EXPECT_EQ(volume.SoundHelper(), nullptr);
}
