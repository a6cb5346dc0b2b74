#pragma once
// A running application with an audio service built from settings and a library made in code:
// constant-valued clips of chosen lengths, so that time and volume can be read exactly.
#include <memory>
#include <string>
#include <vector>

#include "BaseScripts/Runtime/AudioService/AudioService.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "tests/support/EngineFixture.h"

namespace AudioTests {

using namespace Tovane::BaseServices::Audio;

inline std::shared_ptr<Engine::AudioClip> Clip(float seconds, const std::string& name = "clip", float value = 0.5f) {
    return std::make_shared<Engine::AudioClip>(name, 1, 22050, std::vector<float>(static_cast<std::size_t>(seconds * 22050), value));
}

class AudioServiceFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadTestScene();
        library = std::make_shared<AudioLibrary>();
        library->name = "TestLibrary";
        settings.defaultLibrary = library;
        settings.libraries = {library};
    }

    void TearDown() override {
        service.reset();
        EngineFixture::TearDown();
        Engine::Paths::SetPersistentDataPath("");
    }

    // A sound of one or more clips of `seconds` each, added to the test library.
    SoundFileObject* AddSound(const std::string& name, float seconds = 0.5f, int clips = 1) {
        auto s = std::make_shared<SoundFileObject>();
        s->name = name;
        for (int i = 0; i < clips; ++i) s->files.push_back(Clip(seconds, name + std::to_string(i)));
        s->pitchShift = 0.0f;
        library->Sounds.push_back(s);
        return s.get();
    }

    MusicFileObject* AddMusic(const std::string& name, float seconds = 4.0f, LoopMode loop = LoopMode::Looping) {
        auto m = std::make_shared<MusicFileObject>();
        m->name = name;
        m->files.push_back(Clip(seconds, name));
        m->loopMode = loop;
        library->Music.push_back(m);
        return m.get();
    }

    // Builds the service and, unless told otherwise, runs the frame in which its manager starts.
    AudioService& Build(bool start = true) {
        service = std::make_unique<AudioService>(&settings, debugLog);
        if (start) StepFrames(1);
        return *service;
    }

    AudioServiceInternal& Manager() { return *service->InternalInstance(); }
    SoundChannelHelper& SoundChannel(std::size_t i) { return *Manager().SoundHelpers().at(i).Get(); }
    MusicChannelHelper& MusicChannel(std::size_t i) { return *Manager().MusicHelpers().at(i).Get(); }
    int BusySoundChannels() {
        int n = 0;
        for (const auto& h : Manager().SoundHelpers())
            if (h && h->enabled()) ++n;
        return n;
    }

    AudioServiceSettings settings;
    // The locator's switch as the next Build hands it over.
    bool debugLog = true;
    std::shared_ptr<AudioLibrary> library;
    std::unique_ptr<AudioService> service;
};

} // namespace AudioTests
