#pragma once
// An output group of the mix: a named gain stage that sources send to. Groups are shared by
// name, so a settings asset and a sound asset naming "Music" reach the same group.
#include <memory>
#include <string>

namespace Engine {

class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string groupName, std::shared_ptr<AudioMixerGroup> parentGroup = nullptr)
        : name(std::move(groupName)), parent(std::move(parentGroup)) {}

    // The group of that name, made on first use.
    static std::shared_ptr<AudioMixerGroup> Get(const std::string& name);

    std::string name;
    std::shared_ptr<AudioMixerGroup> parent;
    // Linear gain, 0 silences the group.
    float volume = 1.0f;

    // This group's gain times its parents'.
    float EffectiveVolume() const;
};

} // namespace Engine
