#include "BaseScripts/Runtime/AudioService/AudioLibraryLoader.h"

#include <filesystem>
#include <set>

#include "BaseScripts/Runtime/AudioService/AudioConfigReader.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace Tovane::BaseServices::Audio {

namespace {

using Json = nlohmann::ordered_json;

template <class Record>
bool ReadFilter(AudioConfigReader& r, const Json& asset, const char* key, const std::string& path, Record& out,
                std::initializer_list<const char*> fields, std::initializer_list<float Record::*> members) {
    auto it = asset.find(key);
    if (it == asset.end()) return true;
    std::string at = AudioConfigReader::Join(path, key);
    std::vector<std::string> known{"enabled"};
    known.insert(known.end(), fields.begin(), fields.end());
    if (!r.Object(*it, at, known)) return false;
    Record record;
    if (!r.Bool(*it, "enabled", at, record.enabled)) return false;
    auto field = fields.begin();
    for (auto member : members) {
        if (!r.Float(*it, *field, at, record.*member)) return false;
        ++field;
    }
    out = record;
    return true;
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

bool AudioLibraryLoader::ReadAsset(AudioConfigReader& r, const Json& json, const std::string& path, const std::string& folder,
                                   BaseAudioFileObject& a) {
    if (!r.Object(json, path,
                  {"name", "safeName", "presetDescription", "files", "loopStart", "loopEnd", "bpm", "relativeVolume", "spatialize",
                   "maxDistance", "priority", "startingPitch", "pitchShift", "loopMode", "delay", "ignoreTimeScale",
                   "maxPlayingInstances", "channelOverride", "mixerGroupOverride", "fadeInOut", "fadeInDuration", "fadeOutDuration",
                   "bypassEffects", "bypassListenerEffects", "bypassReverbZones", "chorusFilter", "distortionFilter", "echoFilter",
                   "lowPassFilter", "highPassFilter", "reverbFilter", "neverRepeat"}))
        return false;
    if (!r.String(json, "name", path, a.name)) return false;
    if (a.name.empty()) return r.Fail(AudioConfigReader::Join(path, "name"), "expected a non-empty name");
    std::string groupName;
    bool ok = r.String(json, "safeName", path, a.safeName) && r.String(json, "presetDescription", path, a.presetDescription) &&
              r.Float(json, "loopStart", path, a.loopStart, 0.0f) && r.Float(json, "loopEnd", path, a.loopEnd, 0.0f) &&
              r.Integer(json, "bpm", path, a.bpm, 0, 100000) && r.Float(json, "relativeVolume", path, a.relativeVolume, 0.0f) &&
              r.Bool(json, "spatialize", path, a.spatialize) && r.Float(json, "maxDistance", path, a.maxDistance, 0.0f) &&
              r.Enum(json, "priority", path, a.priority, {0, 64, 128, 192, 255}) &&
              r.Float(json, "startingPitch", path, a.startingPitch, 0.0f) && r.Float(json, "pitchShift", path, a.pitchShift, 0.0f) &&
              r.Enum(json, "loopMode", path, a.loopMode, {0, 1, 2, 3}) && r.Float(json, "delay", path, a.delay, 0.0f) &&
              r.Bool(json, "ignoreTimeScale", path, a.ignoreTimeScale) &&
              r.Integer(json, "maxPlayingInstances", path, a.maxPlayingInstances, 0, 4294967295LL) &&
              r.Enum(json, "channelOverride", path, a.channelOverride, {0, 1, 2, 3}) &&
              r.String(json, "mixerGroupOverride", path, groupName) && r.Bool(json, "fadeInOut", path, a.fadeInOut) &&
              r.Float(json, "fadeInDuration", path, a.fadeInDuration, 0.0f) &&
              r.Float(json, "fadeOutDuration", path, a.fadeOutDuration, 0.0f) && r.Bool(json, "bypassEffects", path, a.bypassEffects) &&
              r.Bool(json, "bypassListenerEffects", path, a.bypassListenerEffects) &&
              r.Bool(json, "bypassReverbZones", path, a.bypassReverbZones) && r.Bool(json, "neverRepeat", path, a.neverRepeat);
    if (!ok) return false;
    ok = ReadFilter(r, json, "chorusFilter", path, a.chorusFilter, {"dryMix", "wetMix1", "wetMix2", "wetMix3", "delay", "rate", "depth"},
                    {&AudioChorusObj::dryMix, &AudioChorusObj::wetMix1, &AudioChorusObj::wetMix2, &AudioChorusObj::wetMix3,
                     &AudioChorusObj::delay, &AudioChorusObj::rate, &AudioChorusObj::depth}) &&
         ReadFilter(r, json, "distortionFilter", path, a.distortionFilter, {"distortionLevel"}, {&AudioDistortionObj::distortionLevel}) &&
         ReadFilter(r, json, "echoFilter", path, a.echoFilter, {"delay", "decayRatio", "wetMix", "dryMix"},
                    {&AudioEchoObj::delay, &AudioEchoObj::decayRatio, &AudioEchoObj::wetMix, &AudioEchoObj::dryMix}) &&
         ReadFilter(r, json, "lowPassFilter", path, a.lowPassFilter, {"cutoffFrequency", "lowpassResonanceQ"},
                    {&AudioLowPassObj::cutoffFrequency, &AudioLowPassObj::lowpassResonanceQ}) &&
         ReadFilter(r, json, "highPassFilter", path, a.highPassFilter, {"cutoffFrequency", "highpassResonanceQ"},
                    {&AudioHighPassObj::cutoffFrequency, &AudioHighPassObj::highpassResonanceQ});
    if (!ok) return false;
    if (auto it = json.find("reverbFilter"); it != json.end()) {
        std::string at = AudioConfigReader::Join(path, "reverbFilter");
        if (!r.Object(*it, at,
                      {"enabled", "reverbPreset", "dryLevel", "room", "roomHF", "roomLF", "decayTime", "decayHFRatio", "reflectionsLevel",
                       "reflectionsDelay", "reverbLevel", "reverbDelay", "hFReference", "lFReference", "diffusion", "density"}))
            return false;
        AudioReverbObj v;
        ok = r.Bool(*it, "enabled", at, v.enabled) && r.Integer(*it, "reverbPreset", at, v.reverbPreset, 0, 1000) &&
             r.Float(*it, "dryLevel", at, v.dryLevel) && r.Float(*it, "room", at, v.room) && r.Float(*it, "roomHF", at, v.roomHF) &&
             r.Float(*it, "roomLF", at, v.roomLF) && r.Float(*it, "decayTime", at, v.decayTime) &&
             r.Float(*it, "decayHFRatio", at, v.decayHFRatio) && r.Float(*it, "reflectionsLevel", at, v.reflectionsLevel) &&
             r.Float(*it, "reflectionsDelay", at, v.reflectionsDelay) && r.Float(*it, "reverbLevel", at, v.reverbLevel) &&
             r.Float(*it, "reverbDelay", at, v.reverbDelay) && r.Float(*it, "hFReference", at, v.hFReference) &&
             r.Float(*it, "lFReference", at, v.lFReference) && r.Float(*it, "diffusion", at, v.diffusion) &&
             r.Float(*it, "density", at, v.density);
        if (!ok) return false;
        a.reverbFilter = v;
    }
    if (a.loopMode == LoopMode::LoopWithLoopPoints && !(a.loopEnd > a.loopStart))
        return r.Fail(AudioConfigReader::Join(path, "loopEnd"), "loop points need loopEnd after loopStart");
    if (!groupName.empty()) a.mixerGroupOverride = Engine::AudioMixerGroup::Get(groupName);

    if (auto it = json.find("files"); it != json.end()) {
        std::string at = AudioConfigReader::Join(path, "files");
        if (!it->is_array()) return r.Fail(at, "expected an array of clip files");
        for (std::size_t i = 0; i < it->size(); ++i) {
            const Json& entry = (*it)[i];
            if (entry.is_null()) {
                a.files.push_back(nullptr);
                continue;
            }
            if (!entry.is_string()) return r.Fail(AudioConfigReader::Index(at, i), "expected a clip file name or null");
            std::string clipError;
            auto clip = Clip(Engine::Paths::Combine(folder, entry.get<std::string>()), clipError);
            if (!clip) return r.Fail(AudioConfigReader::Index(at, i), "clip " + entry.dump() + " could not be read: " + clipError);
            a.files.push_back(std::move(clip));
        }
    }
    return true;
}

std::shared_ptr<AudioLibrary> AudioLibraryLoader::Load(const std::string& path, std::string& error) {
    std::string full = std::filesystem::path(Resolve(path)).lexically_normal().string();
    if (auto it = libraries.find(full); it != libraries.end()) return it->second;

    Engine::FileReadResult file = Engine::Files::ReadAllBytes(full);
    if (!file.Ok()) {
        error = full + ": " + (file.status == Engine::FileStatus::NotFound ? std::string("file not found") : file.error);
        return nullptr;
    }
    std::string parseError;
    auto json = Engine::ParseJson(file.data, &parseError);
    if (!json) {
        error = full + ": does not parse: " + parseError;
        return nullptr;
    }
    AudioConfigReader r(full);
    auto library = std::make_shared<AudioLibrary>();
    library->name = std::filesystem::path(full).stem().string();
    const Json& j = *json;
    bool ok = r.Object(j, "",
                       {"name", "soundCategories", "musicCategories", "Sounds", "Music", "useCustomNames", "generatedName", "musicEnum",
                        "musicEnumGenerated", "musicNamespace", "musicNamespaceGenerated", "soundEnum", "soundEnumGenerated",
                        "soundNamespace", "soundNamespaceGenerated"}) &&
              r.String(j, "name", "", library->name) && r.StringList(j, "soundCategories", "", library->soundCategories) &&
              r.StringList(j, "musicCategories", "", library->musicCategories) && r.Bool(j, "useCustomNames", "", library->useCustomNames) &&
              r.String(j, "generatedName", "", library->generatedName) && r.String(j, "musicEnum", "", library->musicEnum) &&
              r.String(j, "musicEnumGenerated", "", library->musicEnumGenerated) &&
              r.String(j, "musicNamespace", "", library->musicNamespace) &&
              r.String(j, "musicNamespaceGenerated", "", library->musicNamespaceGenerated) &&
              r.String(j, "soundEnum", "", library->soundEnum) && r.String(j, "soundEnumGenerated", "", library->soundEnumGenerated) &&
              r.String(j, "soundNamespace", "", library->soundNamespace) &&
              r.String(j, "soundNamespaceGenerated", "", library->soundNamespaceGenerated);
    std::string folder = std::filesystem::path(full).parent_path().string();
    auto readList = [&](const char* key, auto& list) {
        using Asset = typename std::decay_t<decltype(list)>::value_type::element_type;
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_array()) return r.Fail(key, "expected an array of assets");
        std::set<std::string> names;
        for (std::size_t i = 0; i < it->size(); ++i) {
            auto asset = std::make_shared<Asset>();
            std::string at = AudioConfigReader::Index(key, i);
            if (!ReadAsset(r, (*it)[i], at, folder, *asset)) return false;
            if (!names.insert(asset->name).second)
                return r.Fail(AudioConfigReader::Join(at, "name"), "a second asset named \"" + asset->name + "\"");
            list.push_back(std::move(asset));
        }
        return true;
    };
    ok = ok && readList("Sounds", library->Sounds) && readList("Music", library->Music);
    if (!ok) {
        error = r.Error();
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
