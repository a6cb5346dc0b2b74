#pragma once
// The currency service over the saved "currencies" entity; every change requests an
// asynchronous write of the whole entity (the save layer keeps the latest one).
#include <memory>
#include <string>
#include <unordered_map>

#include "BaseScripts/Runtime/BaseService.h"
#include "BaseScripts/Runtime/CurrencyService/CurrenciesEntity.h"
#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"

namespace Tovane::BaseServices::SaveServices {
class ISaveService;
}

namespace Tovane::BaseServices::CurrencyServices {

class CurrencyService : public BaseService, public ICurrencyService {
public:
    // Registers and loads "currencies" through `saves`, which must outlive the service.
    CurrencyService(CurrencyServiceSettings* settings, SaveServices::ISaveService* saves);

    CurrencyServiceSettings* Settings() const override { return settings; }
    Engine::Event<const std::string&, int>& OnCurrencyChanged() override { return onCurrencyChanged; }
    Engine::Event<const std::string&, int>& OnCurrencyChangedUI() override { return onCurrencyChangedUI; }

    bool CanPurchase(const std::string& currencyId, int amount) override;
    int GetCurrency(const std::string& currencyId) override;
    int GetCurrency(const CurrencyConfig& currencyConfig) override { return GetCurrency(currencyConfig.currencyId); }
    int GetCurrencyForUI(const std::string& currencyId) override;
    void AddFakeCurrency(const std::string& currencyId, float modify) override;
    float GetFakeCurreny(const std::string& currencyId) override;
    void ModifyCurrency(const std::string& currencyId, int modify, bool addFakeDecrease) override;
    void ModifyCurrency(const CurrencyConfig& currencyConfig, int modify, bool addFakeDecrease) override {
        ModifyCurrency(currencyConfig.currencyId, modify, addFakeDecrease);
    }
    void ModifyCurrency(const Engine::OrderedMap<std::string, int>& currenciesDict, bool addFakeDecrease,
                        Operation operation) override;
    std::shared_ptr<CurrencyConfig> GetCurrencyConfig(const std::string& currencyId) override;

    // The display offsets, by id; not saved.
    std::unordered_map<std::string, float> FakeCurrencyDecrease;

private:
    void ClampSavedBalances();
    std::shared_ptr<CurrenciesEntity> Entity() const;
    // Starts the entity's asynchronous write without waiting; the save layer orders the writes.
    void RequestWrite(const std::shared_ptr<CurrenciesEntity>& entity) const;
    // The id's balance, added with 0 (and written) when missing.
    int EnsureBalance(const std::string& currencyId);
    void RaiseChanged(const std::string& currencyId, const std::shared_ptr<CurrenciesEntity>& entity);

    CurrencyServiceSettings* settings;
    SaveServices::ISaveService* saves;
    Engine::Event<const std::string&, int> onCurrencyChanged;
    Engine::Event<const std::string&, int> onCurrencyChangedUI;
};

} // namespace Tovane::BaseServices::CurrencyServices
