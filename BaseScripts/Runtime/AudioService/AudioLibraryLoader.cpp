#include "BaseScripts/Runtime/AudioService/AudioLibraryLoader.h"

#include <filesystem>
#include <initializer_list>
#include <limits>
#include <set>
#include <utility>

#include "engine/json/AssetReader.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace Tovane::BaseServices::Audio {

namespace {

using Json = nlohmann::ordered_json;
using Engine::AssetReader;
constexpr float NoLimit = std::numeric_limits<float>::max();

template <class Record>
void ReadFilter(AssetReader& r, const char* key, Record& out,
                std::initializer_list<std::pair<const char*, float Record::*>> fields) {
    r.OptionalObject(key, [&](AssetReader& filter) {
        Record record;
        filter.Optional("enabled", record.enabled);
        for (auto [name, member] : fields) filter.OptionalInRange(name, record.*member, -NoLimit, NoLimit);
        out = record;
    });
}

std::string Resolve(const std::string& path) {
    if (std::filesystem::path(path).is_absolute()) return path;
    return Engine::Paths::Combine(Engine::Paths::AssetsPath(), path);
}

} // namespace

std::shared_ptr<Engine::AudioClip> AudioLibraryLoader::Clip(const std::string& path, std::string& error) {
    auto key = std::filesystem::path(path).lexically_normal().string();
    if (auto it = clips.find(key); it != clips.end()) return it->second;
    auto clip = Engine::AudioClip::LoadWav(key, &error);
    if (clip) clips[key] = clip;
    return clip;
}

void AudioLibraryLoader::ReadAsset(AssetReader& r, const std::string& folder, BaseAudioFileObject& a) {
    r.Optional("name", a.name);
    if (a.name.empty()) r.Fail("name", "expected a non-empty name");
    std::string groupName;
    r.Optional("safeName", a.safeName);
    r.Optional("presetDescription", a.presetDescription);
    r.OptionalInRange("loopStart", a.loopStart, 0.0f, NoLimit);
    r.OptionalInRange("loopEnd", a.loopEnd, 0.0f, NoLimit);
    r.OptionalInRange("bpm", a.bpm, 0, 100000);
    r.OptionalInRange("relativeVolume", a.relativeVolume, 0.0f, NoLimit);
    r.Optional("spatialize", a.spatialize);
    r.OptionalInRange("maxDistance", a.maxDistance, 0.0f, NoLimit);
    r.OptionalOneOf("priority", a.priority, {Priority::Music, Priority::High, Priority::Default, Priority::Low, Priority::Spam});
    r.OptionalInRange("startingPitch", a.startingPitch, 0.0f, NoLimit);
    r.OptionalInRange("pitchShift", a.pitchShift, 0.0f, NoLimit);
    r.OptionalOneOf("loopMode", a.loopMode,
                    {LoopMode::NoLooping, LoopMode::Looping, LoopMode::LoopWithLoopPoints, LoopMode::ClampedLoopPoints});
    r.OptionalInRange("delay", a.delay, 0.0f, NoLimit);
    r.Optional("ignoreTimeScale", a.ignoreTimeScale);
    r.OptionalInRange("maxPlayingInstances", a.maxPlayingInstances, 0u, 4294967295u);
    r.OptionalOneOf("channelOverride", a.channelOverride,
                    {VolumeChannel::None, VolumeChannel::Music, VolumeChannel::Sound, VolumeChannel::Voice});
    r.Optional("mixerGroupOverride", groupName);
    r.Optional("fadeInOut", a.fadeInOut);
    r.OptionalInRange("fadeInDuration", a.fadeInDuration, 0.0f, NoLimit);
    r.OptionalInRange("fadeOutDuration", a.fadeOutDuration, 0.0f, NoLimit);
    r.Optional("bypassEffects", a.bypassEffects);
    r.Optional("bypassListenerEffects", a.bypassListenerEffects);
    r.Optional("bypassReverbZones", a.bypassReverbZones);
    r.Optional("neverRepeat", a.neverRepeat);
    ReadFilter(r, "chorusFilter", a.chorusFilter,
               {{"dryMix", &AudioChorusObj::dryMix},
                {"wetMix1", &AudioChorusObj::wetMix1},
                {"wetMix2", &AudioChorusObj::wetMix2},
                {"wetMix3", &AudioChorusObj::wetMix3},
                {"delay", &AudioChorusObj::delay},
                {"rate", &AudioChorusObj::rate},
                {"depth", &AudioChorusObj::depth}});
    ReadFilter(r, "distortionFilter", a.distortionFilter, {{"distortionLevel", &AudioDistortionObj::distortionLevel}});
    ReadFilter(r, "echoFilter", a.echoFilter,
               {{"delay", &AudioEchoObj::delay},
                {"decayRatio", &AudioEchoObj::decayRatio},
                {"wetMix", &AudioEchoObj::wetMix},
                {"dryMix", &AudioEchoObj::dryMix}});
    ReadFilter(
        r, "lowPassFilter", a.lowPassFilter,
        {{"cutoffFrequency", &AudioLowPassObj::cutoffFrequency}, {"lowpassResonanceQ", &AudioLowPassObj::lowpassResonanceQ}});
    ReadFilter(
        r, "highPassFilter", a.highPassFilter,
        {{"cutoffFrequency", &AudioHighPassObj::cutoffFrequency}, {"highpassResonanceQ", &AudioHighPassObj::highpassResonanceQ}});
    r.OptionalObject("reverbFilter", [&](AssetReader& f) {
        AudioReverbObj v;
        f.Optional("enabled", v.enabled);
        f.OptionalInRange("reverbPreset", v.reverbPreset, 0, 1000);
        for (auto [name, member] : std::initializer_list<std::pair<const char*, float AudioReverbObj::*>>{
                 {"dryLevel", &AudioReverbObj::dryLevel},
                 {"room", &AudioReverbObj::room},
                 {"roomHF", &AudioReverbObj::roomHF},
                 {"roomLF", &AudioReverbObj::roomLF},
                 {"decayTime", &AudioReverbObj::decayTime},
                 {"decayHFRatio", &AudioReverbObj::decayHFRatio},
                 {"reflectionsLevel", &AudioReverbObj::reflectionsLevel},
                 {"reflectionsDelay", &AudioReverbObj::reflectionsDelay},
                 {"reverbLevel", &AudioReverbObj::reverbLevel},
                 {"reverbDelay", &AudioReverbObj::reverbDelay},
                 {"hFReference", &AudioReverbObj::hFReference},
                 {"lFReference", &AudioReverbObj::lFReference},
                 {"diffusion", &AudioReverbObj::diffusion},
                 {"density", &AudioReverbObj::density}})
            f.OptionalInRange(name, v.*member, -NoLimit, NoLimit);
        a.reverbFilter = v;
    });
    if (a.loopMode == LoopMode::LoopWithLoopPoints && !(a.loopEnd > a.loopStart))
        r.Fail("loopEnd", "loop points need loopEnd after loopStart");
    if (!groupName.empty()) a.mixerGroupOverride = Engine::AudioMixerGroup::Get(groupName);

    if (const Json* files = r.Raw("files")) {
        if (!files->is_array()) r.Fail("files", "expected an array of clip files");
        for (std::size_t i = 0; i < files->size(); ++i) {
            const Json& entry = (*files)[i];
            if (entry.is_null()) {
                a.files.push_back(nullptr);
                continue;
            }
            if (!entry.is_string()) r.FailAt("files", i, "expected a clip file name or null");
            std::string clipError;
            auto clip = Clip(Engine::Paths::Combine(folder, entry.get<std::string>()), clipError);
            if (!clip) r.FailAt("files", i, "clip " + entry.dump() + " could not be read: " + clipError);
            a.files.push_back(std::move(clip));
        }
    }
}

std::shared_ptr<AudioLibrary> AudioLibraryLoader::Load(const std::string& path, std::string& error) {
    std::string full = std::filesystem::path(Resolve(path)).lexically_normal().string();
    if (auto it = libraries.find(full); it != libraries.end()) return it->second;

    Engine::FileReadResult file = Engine::Files::ReadAllBytes(full);
    if (!file.Ok()) {
        error = full + ": " + (file.status == Engine::FileStatus::NotFound ? std::string("file not found") : file.error);
        return nullptr;
    }
    auto library = std::make_shared<AudioLibrary>();
    library->name = std::filesystem::path(full).stem().string();
    const std::string folder = std::filesystem::path(full).parent_path().string();
    try {
        const Json json = AssetReader::Parse(file.data, full);
        AssetReader r(json, full);
        r.Optional("name", library->name);
        r.Optional("soundCategories", library->soundCategories);
        r.Optional("musicCategories", library->musicCategories);
        r.Optional("useCustomNames", library->useCustomNames);
        for (auto [name, field] :
             {std::pair{"generatedName", &library->generatedName}, std::pair{"musicEnum", &library->musicEnum},
              std::pair{"musicEnumGenerated", &library->musicEnumGenerated},
              std::pair{"musicNamespace", &library->musicNamespace},
              std::pair{"musicNamespaceGenerated", &library->musicNamespaceGenerated},
              std::pair{"soundEnum", &library->soundEnum}, std::pair{"soundEnumGenerated", &library->soundEnumGenerated},
              std::pair{"soundNamespace", &library->soundNamespace},
              std::pair{"soundNamespaceGenerated", &library->soundNamespaceGenerated}})
            r.Optional(name, *field);
        auto readList = [&](const char* key, auto& list) {
            using Asset = typename std::decay_t<decltype(list)>::value_type::element_type;
            std::set<std::string> names;
            r.OptionalObjects(key, Engine::ListRule::AllowEmpty, [&](AssetReader& item, std::size_t) {
                auto asset = std::make_shared<Asset>();
                ReadAsset(item, folder, *asset);
                if (!names.insert(asset->name).second) item.Fail("name", "a second asset named \"" + asset->name + "\"");
                list.push_back(std::move(asset));
            });
        };
        readList("Sounds", library->Sounds);
        readList("Music", library->Music);
        r.Finish();
    } catch (const Engine::AssetError& e) {
        error = e.what();
        return nullptr;
    }
    auto safeNames = [](const auto& list) {
        std::vector<std::string> names;
        for (const auto& a : list) names.push_back(a->SafeName());
        return names;
    };
    if (!library->soundEnumGenerated.empty())
        GeneratedAudioEnums::Register(library->soundNamespaceGenerated + library->soundEnumGenerated, safeNames(library->Sounds));
    if (!library->musicEnumGenerated.empty())
        GeneratedAudioEnums::Register(library->musicNamespaceGenerated + library->musicEnumGenerated, safeNames(library->Music));
    libraries[full] = library;
    return library;
}

} // namespace Tovane::BaseServices::Audio
