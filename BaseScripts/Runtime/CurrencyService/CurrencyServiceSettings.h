#pragma once
// The currency service's settings asset: the configured currencies.
#include <memory>
#include <string>
#include <vector>

#include "BaseScripts/Runtime/CurrencyService/CurrencyConfig.h"
#include "engine/json/Json.h"

namespace Tovane::BaseServices::CurrencyServices {

class CurrencyServiceSettings {
public:
    std::vector<std::shared_ptr<CurrencyConfig>> currencyConfigs;
    std::shared_ptr<CurrencyConfig> hardCurrency;
    std::shared_ptr<CurrencyConfig> softCurrency;
    std::shared_ptr<CurrencyConfig> energyCurrency;

    // The first config with that id (exact), or null.
    std::shared_ptr<CurrencyConfig> GetCurrencyConfig(const std::string& currencyId) const;
};

// Reads the asset; false, with `error` naming the file and field, for a wrong field or an unknown
// template or a duplicate id; `out` is then left as it was. hardCurrency, softCurrency and
// energyCurrency name ids of currencyConfigs.
bool LoadCurrencyServiceSettings(const Engine::Json& json, const std::string& file, CurrencyServiceSettings& out,
                                 std::string& error);

} // namespace Tovane::BaseServices::CurrencyServices
