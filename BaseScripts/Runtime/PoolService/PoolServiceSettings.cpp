#include "BaseScripts/Runtime/PoolService/PoolServiceSettings.h"

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/Utilities/ReadSettings.h"

namespace Tovane::BaseServices::PoolServices {

void PoolServiceSettings::InitializeDefinedPools(IPoolService& pools) const {
    for (const auto& data : poolInitializeData) InitializePoolItem(pools, data);
}

void PoolServiceSettings::InitializePoolItem(IPoolService& pools, const PoolInitializeData& data) const {
    pools.InitializePool(data.poolItem, data.preload, data.capacity);
}

bool LoadPoolServiceSettings(const Engine::Json& json, const std::string& file, PoolServiceSettings& out,
                             std::string& error) {
    return Utilities::ReadSettings(json, file, out, error, [&](Engine::AssetReader& reader, PoolServiceSettings& settings) {
        reader.Optional("defaultPoolCapacity", settings.defaultPoolCapacity);
        reader.Optional("defaultPoolPreload", settings.defaultPoolPreload);
        reader.OptionalObjects("poolInitializeData", Engine::ListRule::AllowEmpty, [&](Engine::AssetReader& entry, std::size_t) {
            PoolInitializeData data;
            data.poolItem = Utilities::ReadTemplate(entry, "poolItem");
            if (!data.poolItem) entry.Fail("poolItem", "must name an object template");
            entry.Optional("preload", data.preload);
            entry.Optional("capacity", data.capacity);
            settings.poolInitializeData.push_back(std::move(data));
        });
    });
}

} // namespace Tovane::BaseServices::PoolServices
