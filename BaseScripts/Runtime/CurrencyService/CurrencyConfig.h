#pragma once
// One currency's editor data: its id, icon, the particle template that flies to its bar and the
// flight's tuning.
#include <memory>
#include <string>

#include "BaseScripts/Runtime/UIAnimationService/DestinationActionData.h"
#include "engine/core/Prefab.h"

namespace Tovane::BaseServices::CurrencyServices {

struct CurrencyConfig {
    std::string currencyId;
    std::string currencySprite;
    Engine::PrefabRef currencyUIPrefab;
    UIAnimator::DestinationActionData destinationActionData;
};

} // namespace Tovane::BaseServices::CurrencyServices
