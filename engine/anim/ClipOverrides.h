#pragma once
// An override controller's replacement clips, keyed by the original clip's name, as a map that
// counts its changes: what plays is looked up every frame, so the controller keeps what it found
// until the count moves. Every way to change an entry goes through a non-const member, and each
// of those counts as a change (a reference from operator[] is for assigning there and then).
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace Engine {

class ClipOverrides {
public:
    using Map = std::map<std::string, std::shared_ptr<AnimationClip>>;

    std::shared_ptr<AnimationClip>& operator[](const std::string& originalName) {
        ++changes;
        return clips[originalName];
    }
    std::size_t erase(const std::string& originalName) {
        ++changes;
        return clips.erase(originalName);
    }
    void clear() {
        ++changes;
        clips.clear();
    }

    const std::shared_ptr<AnimationClip>& at(const std::string& originalName) const { return clips.at(originalName); }
    Map::const_iterator find(const std::string& originalName) const { return clips.find(originalName); }
    Map::const_iterator begin() const { return clips.begin(); }
    Map::const_iterator end() const { return clips.end(); }
    std::size_t size() const { return clips.size(); }
    bool empty() const { return clips.empty(); }

    // Moves with every change above.
    std::uint64_t Version() const { return changes; }

private:
    Map clips;
    std::uint64_t changes = 0;
};

} // namespace Engine
