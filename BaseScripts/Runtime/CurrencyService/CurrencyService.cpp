#include "BaseScripts/Runtime/CurrencyService/CurrencyService.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "engine/core/Log.h"

namespace Tovane::BaseServices::CurrencyServices {

namespace {

std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A float offset truncated toward zero, kept inside what the sum with a balance can use.
std::int64_t Truncated(float offset) {
    if (std::isnan(offset)) return 0;
    constexpr double Limit = 4294967296.0;
    return static_cast<std::int64_t>(std::clamp(std::trunc(static_cast<double>(offset)), -Limit, Limit));
}

// The new balance of an existing one: never wraps, never below 0.
std::int32_t Changed(std::int32_t balance, std::int64_t change) {
    return std::max<std::int32_t>(0, Saturate(static_cast<std::int64_t>(balance) + change));
}

} // namespace

CurrencyService::CurrencyService(CurrencyServiceSettings* s, SaveServices::ISaveService* saveService)
    : settings(s), saves(saveService) {
    saves->CreateTypeData<CurrenciesEntity>("currencies");
    ClampSavedBalances();
}

void CurrencyService::ClampSavedBalances() {
    auto entity = Entity();
    if (!entity) return;
    // A balance never goes below 0 in play; a saved one that does is read as 0 (in memory only,
    // until the next change writes the file).
    for (auto& [currencyId, balance] : entity->currencies) {
        if (balance >= 0) continue;
        Engine::Log::Warning("[CurrencyService] Saved value currencies." + currencyId + " " + std::to_string(balance) +
                             " is below 0; using 0");
        balance = 0;
    }
}

std::shared_ptr<CurrenciesEntity> CurrencyService::Entity() const { return saves->GetTypeData<CurrenciesEntity>(); }

void CurrencyService::RequestWrite(const std::shared_ptr<CurrenciesEntity>& entity) const {
    saves->SetTypeDataAsync(entity).Forget();
}

bool CurrencyService::CanPurchase(const std::string& currencyId, int amount) {
    auto entity = Entity();
    if (!entity) return false;
    const std::int32_t* balance = entity->currencies.Find(currencyId);
    return balance != nullptr && *balance >= amount;
}

int CurrencyService::EnsureBalance(const std::string& currencyId) {
    auto entity = Entity();
    if (!entity) return 0;
    if (const std::int32_t* balance = entity->currencies.Find(currencyId)) return *balance;
    entity->currencies.Set(currencyId, 0);
    RequestWrite(entity);
    return 0;
}

int CurrencyService::GetCurrency(const std::string& currencyId) { return EnsureBalance(currencyId); }

int CurrencyService::GetCurrencyForUI(const std::string& currencyId) {
    const std::int32_t balance = EnsureBalance(currencyId);
    const float offset = FakeCurrencyDecrease.try_emplace(currencyId, 0.0f).first->second;
    return Saturate(static_cast<std::int64_t>(balance) + Truncated(offset));
}

void CurrencyService::AddFakeCurrency(const std::string& currencyId, float modify) {
    FakeCurrencyDecrease[currencyId] += modify;
    if (onCurrencyChangedUI.HandlerCount() > 0) onCurrencyChangedUI.Raise(currencyId, GetCurrencyForUI(currencyId));
}

float CurrencyService::GetFakeCurreny(const std::string& currencyId) {
    return FakeCurrencyDecrease.try_emplace(currencyId, 0.0f).first->second;
}

void CurrencyService::RaiseChanged(const std::string& currencyId, const std::shared_ptr<CurrenciesEntity>& entity) {
    if (onCurrencyChanged.HandlerCount() > 0) {
        const std::int32_t* balance = entity->currencies.Find(currencyId);
        onCurrencyChanged.Raise(currencyId, balance != nullptr ? *balance : 0);
    }
    if (onCurrencyChangedUI.HandlerCount() > 0) onCurrencyChangedUI.Raise(currencyId, GetCurrencyForUI(currencyId));
}

void CurrencyService::ModifyCurrency(const std::string& currencyId, int modify, bool addFakeDecrease) {
    auto entity = Entity();
    if (!entity) return;
    if (std::int32_t* balance = entity->currencies.Find(currencyId)) {
        *balance = Changed(*balance, modify);
    } else if (modify > 0) {
        entity->currencies.Set(currencyId, modify);
    }
    if (addFakeDecrease) AddFakeCurrency(currencyId, -static_cast<float>(modify));
    RequestWrite(entity);
    RaiseChanged(currencyId, entity);
}

void CurrencyService::ModifyCurrency(const Engine::OrderedMap<std::string, int>& currenciesDict, bool addFakeDecrease,
                                     Operation operation) {
    for (const auto& [currencyId, amount] : currenciesDict) {
        auto entity = Entity();
        if (!entity) return;
        if (std::int32_t* balance = entity->currencies.Find(currencyId)) {
            const std::int64_t change = operation == Operation::Substact ? -static_cast<std::int64_t>(amount) : amount;
            *balance = Changed(*balance, change);
        } else if (operation == Operation::Add) {
            // A new id takes the amount as it is, even a negative one.
            entity->currencies.Set(currencyId, amount);
        }
        if (addFakeDecrease) {
            const std::int32_t* balance = entity->currencies.Find(currencyId);
            AddFakeCurrency(currencyId, -static_cast<float>(balance != nullptr ? *balance : 0));
        }
        RequestWrite(entity);
        RaiseChanged(currencyId, entity);
    }
}

std::shared_ptr<CurrencyConfig> CurrencyService::GetCurrencyConfig(const std::string& currencyId) {
    return settings->GetCurrencyConfig(currencyId);
}

} // namespace Tovane::BaseServices::CurrencyServices
