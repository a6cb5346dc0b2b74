#pragma once
// The base of a level's data record; the game's campaign level data derives from it.
#include <memory>
#include <string>

namespace Tovane::BaseServices::LevelServices {

class LevelData {
public:
    virtual ~LevelData() = default;

    std::string Id;

    virtual std::string Serialize() const = 0;
    virtual std::shared_ptr<LevelData> Deserialize(const std::string& raw) const = 0;
};

} // namespace Tovane::BaseServices::LevelServices
