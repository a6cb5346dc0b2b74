#pragma once
// The saved feature unlocks ("feature_system"): the id of every unlocked feature, mapped to true.
#include <string>

#include "BaseScripts/Runtime/SaveService/JsonEntity.h"
#include "engine/json/OrderedMap.h"

namespace Quellor::Game {

class FeatureSystemEntity : public Tovane::BaseServices::SaveServices::GeneralEntity<FeatureSystemEntity> {
public:
    static constexpr const char* Key = "feature_system";

    Engine::OrderedMap<std::string, bool> UnlockedFeatures;

    std::string Name() const override { return Key; }

    template <class V>
    void Visit(V& v) {
        v("UnlockedFeatures", UnlockedFeatures);
    }
};

} // namespace Quellor::Game
