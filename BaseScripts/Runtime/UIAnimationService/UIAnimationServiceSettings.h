#pragma once
// The UI animation service's settings asset: the particle template and tuning of bursts that
// name none.
#include <memory>
#include <string>

#include "BaseScripts/Runtime/UIAnimationService/DestinationActionData.h"
#include "engine/core/Prefab.h"
#include "engine/json/Json.h"

namespace Tovane::BaseServices::UIAnimator {

class UIAnimationServiceSettings {
public:
    Engine::PrefabRef defaultUIAnimParticle;
    DestinationActionData defaultDestinationActionData;
};

// Templates are named by their registered prefab name. False, with `error` naming the file and
// field, for a wrong field or an unknown template; `out` is then unchanged.
bool LoadUIAnimationServiceSettings(const Engine::Json& json, const std::string& file,
                                    UIAnimationServiceSettings& out, std::string& error);

} // namespace Tovane::BaseServices::UIAnimator
