#pragma once
// Saved under "playHistoryData": every finished level, oldest first.
#include <string>
#include <vector>

#include "BaseScripts/Runtime/LevelService/LevelResult.h"
#include "BaseScripts/Runtime/SaveService/JsonEntity.h"

namespace Tovane::BaseServices::LevelServices {

class PlayHistoryEntity : public SaveServices::RecordEntity<PlayHistoryEntity> {
public:
    static constexpr const char* Key = "playHistoryData";

    std::vector<LevelResult> playHistory;

    std::string Name() const override { return Key; }
    template <class V>
    void Visit(V& v) {
        v("playHistory", playHistory);
    }
};

} // namespace Tovane::BaseServices::LevelServices
