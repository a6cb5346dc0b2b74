#include "BaseScripts/Runtime/PoolService/PoolServiceSettings.h"

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/Utilities/ReadSettings.h"

namespace Tovane::BaseServices::PoolServices {

namespace {

// Far above any pool the game keeps (a few hundred effects at most), and far below a size whose
// preload alone would exhaust memory.
constexpr int MaxPoolSize = 10000;

} // namespace

void PoolServiceSettings::InitializeDefinedPools(IPoolService& pools) const {
    for (const auto& data : poolInitializeData) InitializePoolItem(pools, data);
}

void PoolServiceSettings::InitializePoolItem(IPoolService& pools, const PoolInitializeData& data) const {
    pools.InitializePool(data.poolItem, data.preload, data.capacity);
}

bool LoadPoolServiceSettings(const Engine::Json& json, const std::string& file, PoolServiceSettings& out,
                             std::string& error) {
    return Utilities::ReadSettings(json, file, out, error, [&](Engine::AssetReader& reader, PoolServiceSettings& settings) {
        reader.OptionalInRange("defaultPoolCapacity", settings.defaultPoolCapacity, 0, MaxPoolSize);
        reader.OptionalInRange("defaultPoolPreload", settings.defaultPoolPreload, 0, MaxPoolSize);
        reader.OptionalObjects("poolInitializeData", Engine::ListRule::AllowEmpty, [&](Engine::AssetReader& entry, std::size_t) {
            PoolInitializeData data;
            data.poolItem = Utilities::ReadTemplate(entry, "poolItem");
            if (!data.poolItem) entry.Fail("poolItem", "must name an object template");
            entry.OptionalInRange("preload", data.preload, 0, MaxPoolSize);
            entry.OptionalInRange("capacity", data.capacity, 0, MaxPoolSize);
            settings.poolInitializeData.push_back(std::move(data));
        });
    });
}

} // namespace Tovane::BaseServices::PoolServices
