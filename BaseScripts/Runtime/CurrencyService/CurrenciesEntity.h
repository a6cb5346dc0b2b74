#pragma once
// Saved under "currencies": the balance of each currency id, in the order the ids were added.
#include <cstdint>
#include <string>

#include "BaseScripts/Runtime/SaveService/JsonEntity.h"
#include "engine/json/OrderedMap.h"

namespace Tovane::BaseServices::CurrencyServices {

class CurrenciesEntity : public SaveServices::GeneralEntity<CurrenciesEntity> {
public:
    static constexpr const char* Key = "currencies";

    Engine::OrderedMap<std::string, std::int32_t> currencies;

    std::string Name() const override { return Key; }
    template <class V>
    void Visit(V& v) {
        v("currencies", currencies);
    }
};

} // namespace Tovane::BaseServices::CurrencyServices
