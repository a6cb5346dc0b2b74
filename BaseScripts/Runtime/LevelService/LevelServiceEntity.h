#pragma once
// Saved under "levelServiceData": the index of the next level to play.
#include <string>

#include "BaseScripts/Runtime/SaveService/JsonEntity.h"

namespace Tovane::BaseServices::LevelServices {

class LevelServiceEntity : public SaveServices::RecordEntity<LevelServiceEntity> {
public:
    static constexpr const char* Key = "levelServiceData";

    int currentLevelIndex = 0;

    std::string Name() const override { return Key; }
    template <class V>
    void Visit(V& v) {
        v("currentLevelIndex", currentLevelIndex);
    }
};

} // namespace Tovane::BaseServices::LevelServices
