#pragma once
// Settings asset of the pool service: the defaults of pools made on demand and the pools made
// when all services exist.
#include <string>
#include <vector>

#include "BaseScripts/Runtime/PoolService/PoolInitializeData.h"
#include "engine/json/Json.h"

namespace Tovane::BaseServices::PoolServices {

class IPoolService;

class PoolServiceSettings {
public:
    int defaultPoolCapacity = 100;
    int defaultPoolPreload = 5;
    std::vector<PoolInitializeData> poolInitializeData;

    // Makes each listed pool, in list order, through `pools`.
    void InitializeDefinedPools(IPoolService& pools) const;
    void InitializePoolItem(IPoolService& pools, const PoolInitializeData& data) const;
};

// Reads the settings from their JSON asset; templates are named by their registered prefab name.
// On a bad value or an unknown template returns false with `error` naming the file and the field,
// and leaves `out` untouched.
bool LoadPoolServiceSettings(const Engine::Json& json, const std::string& file, PoolServiceSettings& out,
                             std::string& error);

} // namespace Tovane::BaseServices::PoolServices
