#pragma once
// Integer balances by currency id ("gold", "gem", "exp"), with a displayed value that may lag the
// real balance by an unsaved offset while reward particles fly to a bar.
#include <cstdint>
#include <string>

#include "BaseScripts/Runtime/CurrencyService/CurrencyConfig.h"
#include "BaseScripts/Runtime/CurrencyService/CurrencyServiceSettings.h"
#include "BaseScripts/Runtime/CurrencyService/Operation.h"
#include "engine/events/Event.h"
#include "engine/json/OrderedMap.h"

namespace Tovane::BaseServices::CurrencyServices {

class ICurrencyService {
public:
    virtual ~ICurrencyService() = default;

    virtual CurrencyServiceSettings* Settings() const = 0;
    // (currency id, new balance).
    virtual Engine::Event<const std::string&, int>& OnCurrencyChanged() = 0;
    // (currency id, value to display).
    virtual Engine::Event<const std::string&, int>& OnCurrencyChangedUI() = 0;

    // True when the id has a balance of at least `amount`; a missing id gives false.
    virtual bool CanPurchase(const std::string& currencyId, int amount) = 0;
    // Adds a missing id with 0 (and saves).
    virtual int GetCurrency(const std::string& currencyId) = 0;
    virtual int GetCurrency(const CurrencyConfig& currencyConfig) = 0;
    // The balance plus the display offset truncated toward zero.
    virtual int GetCurrencyForUI(const std::string& currencyId) = 0;
    virtual void AddFakeCurrency(const std::string& currencyId, float modify) = 0;
    virtual float GetFakeCurreny(const std::string& currencyId) = 0;
    // Balances never fall below 0 and saturate at the 32-bit limits.
    virtual void ModifyCurrency(const std::string& currencyId, int modify, bool addFakeDecrease) = 0;
    virtual void ModifyCurrency(const CurrencyConfig& currencyConfig, int modify, bool addFakeDecrease) = 0;
    virtual void ModifyCurrency(const Engine::OrderedMap<std::string, int>& currenciesDict, bool addFakeDecrease,
                                Operation operation) = 0;
    // The first configured currency with that id (exact), or null.
    virtual std::shared_ptr<CurrencyConfig> GetCurrencyConfig(const std::string& currencyId) = 0;
};

} // namespace Tovane::BaseServices::CurrencyServices
