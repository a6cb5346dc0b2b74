#include "BaseScripts/Runtime/CurrencyService/CurrencyServiceSettings.h"

#include "BaseScripts/Runtime/Utilities/ReadSettings.h"

namespace Tovane::BaseServices::CurrencyServices {

std::shared_ptr<CurrencyConfig> CurrencyServiceSettings::GetCurrencyConfig(const std::string& currencyId) const {
    for (const auto& config : currencyConfigs)
        if (config && config->currencyId == currencyId) return config;
    return nullptr;
}

bool LoadCurrencyServiceSettings(const Engine::Json& json, const std::string& file, CurrencyServiceSettings& out,
                                 std::string& error) {
    return Utilities::ReadSettings(json, file, out, error, [&](Engine::AssetReader& reader, CurrencyServiceSettings& settings) {
        reader.OptionalObjects("currencyConfigs", Engine::ListRule::AllowEmpty, [&](Engine::AssetReader& entry, std::size_t) {
            auto config = std::make_shared<CurrencyConfig>();
            entry.Optional("currencyId", config->currencyId);
            if (config->currencyId.empty()) entry.Fail("currencyId", "must name the currency");
            entry.Optional("currencySprite", config->currencySprite);
            config->currencyUIPrefab = Utilities::ReadTemplate(entry, "currencyUIPrefab");
            entry.OptionalObject("destinationActionData", [&](Engine::AssetReader& data) {
                UIAnimator::ReadDestinationActionData(data, config->destinationActionData);
            });
            settings.currencyConfigs.push_back(std::move(config));
        });
        auto named = [&](std::string_view field, std::shared_ptr<CurrencyConfig>& slot) {
            std::string id;
            reader.Optional(field, id);
            if (id.empty()) return;
            slot = settings.GetCurrencyConfig(id);
            if (!slot) reader.Fail(field, "no entry of currencyConfigs has the id '" + id + "'");
        };
        named("hardCurrency", settings.hardCurrency);
        named("softCurrency", settings.softCurrency);
        named("energyCurrency", settings.energyCurrency);
    });
}

} // namespace Tovane::BaseServices::CurrencyServices
