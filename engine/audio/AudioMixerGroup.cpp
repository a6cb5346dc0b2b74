#include "engine/audio/AudioMixerGroup.h"

#include <map>
#include <mutex>

#include "engine/core/EngineContext.h"

namespace Engine {

namespace {
struct MixerGroups {
    static constexpr ContextSlot Slot = ContextSlot::AudioMixerGroups;
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<AudioMixerGroup>> byName;
};
} // namespace

std::shared_ptr<AudioMixerGroup> AudioMixerGroup::Get(const std::string& name) {
    MixerGroups& groups = EngineContext::Current().Get<MixerGroups>();
    std::lock_guard lock(groups.mutex);
    auto& slot = groups.byName[name];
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
