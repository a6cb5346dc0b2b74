#include "engine/audio/AudioMixerGroup.h"

#include <map>
#include <mutex>

namespace Engine {

std::shared_ptr<AudioMixerGroup> AudioMixerGroup::Get(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<AudioMixerGroup>> groups;
    std::lock_guard lock(mutex);
    auto& slot = groups[name];
    if (!slot) slot = std::make_shared<AudioMixerGroup>(name);
    return slot;
}

float AudioMixerGroup::EffectiveVolume() const {
    float gain = volume;
    int depth = 0;
    // The depth guard keeps a mistaken cycle of parents from hanging the frame.
    for (const AudioMixerGroup* g = parent.get(); g != nullptr && depth < 32; g = g->parent.get(), ++depth) gain *= g->volume;
    return gain;
}

} // namespace Engine
