/*
 * Reads the store catalogue from its JSON asset and keeps one copy for the whole run. Load takes
 * the configurations first, because LoadProducts looks up each product's id among them. Game runs
 * Load once and afterwards hands out the same object, either loaded or empty.
 */
#include "game/mainmenu/StoreDatas.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/json/AssetReader.h"
#include "engine/platform/AssetFiles.h"

namespace Quellor::Game {

namespace {

void LoadProduct(Engine::AssetReader& entry, StoreData& out) {
    entry.Required("Type", out.Type);
    entry.Required("Id", out.Id);
    if (out.Id.empty()) entry.Fail("Id", "must not be empty");
    entry.Optional("StoreProductId", out.StoreProductId);
    std::string subType;
    // An empty SubType counts as none, so the optional stays unset.
    if (entry.Optional("SubType", subType) && !subType.empty()) out.SubType = subType;
    entry.Optional("Title", out.Title);
    entry.OptionalInRange("AvailableTime", out.AvailableTime, 0.0f, std::numeric_limits<float>::max());
    entry.Required("Amount", out.Amount);
    if (out.Amount <= 0) entry.Fail("Amount", "must be above 0");
    // When left out, the price type stays Gold and the amount below stays 0.
    entry.OptionalOneOf("PriceType", out.PriceType, {StorePriceType::Gold, StorePriceType::Gem, StorePriceType::Free});
    entry.OptionalInRange("PriceAmount", out.PriceAmount, 0, std::numeric_limits<int>::max());
}

void LoadProducts(Engine::AssetReader& reader, const char* member, StoreProductType type, const StoreDatas& catalogue,
                  std::vector<StoreData>& out) {
    // The catalogue is the object being filled: its configs are already read, while out is one of
    // its own product lists.
    reader.OptionalObjects(member, Engine::ListRule::AllowEmpty, [&](Engine::AssetReader& entry, std::size_t index) {
        StoreData data;
        LoadProduct(entry, data);
        if (data.Type != type) reader.FailAt(member, index, "a product of this list must have the list's type");
        if (std::none_of(catalogue.configs.begin(), catalogue.configs.end(),
                         [&](const StoreConfig& c) { return c.Id == data.Id; }))
            reader.FailAt(member, index, "no configuration has the id '" + data.Id + "'");
        out.push_back(std::move(data));
    });
}

} // namespace

void StoreDatas::Load(Engine::AssetReader& reader, StoreDatas& out) {
    // Starts afresh, so loading into a used object does not append to its old lists.
    out = {};
    reader.Objects("configs", Engine::ListRule::NonEmpty, [&](Engine::AssetReader& entry, std::size_t) {
        StoreConfig config;
        StoreConfig::Load(entry, config);
        out.configs.push_back(std::move(config));
    });
    LoadProducts(reader, "chests", StoreProductType::Chest, out, out.chests);
    LoadProducts(reader, "golds", StoreProductType::Gold, out, out.golds);
    LoadProducts(reader, "gems", StoreProductType::Gem, out, out.gems);
    LoadProducts(reader, "offers", StoreProductType::Offer, out, out.offers);
}

const StoreDatas& StoreDatas::Game() {
    // As a static local it is built on the first call and lives until the program ends, so
    // pointers to it may be kept.
    static const StoreDatas catalogue = [] {
        StoreDatas loaded;
        std::string error;
        if (!Engine::AssetFiles::ReadStrict(AssetPath, [&](Engine::AssetReader& reader) { Load(reader, loaded); }, error)) {
            Engine::Log::Error("Config asset refused: " + error);
            // Load may have filled some lists before the failure; they are dropped so that no
            // partial catalogue is shown.
            loaded = {};
        }
        return loaded;
    }();
    return catalogue;
}

} // namespace Quellor::Game
