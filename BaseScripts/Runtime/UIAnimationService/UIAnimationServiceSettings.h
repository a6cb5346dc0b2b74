#pragma once
// The UI animation service's settings asset: the particle template and flight style of bursts
// that name none.
#include <memory>
#include <string>

#include "BaseScripts/Runtime/UIAnimationService/DestinationActionData.h"
#include "engine/core/Prefab.h"
#include "engine/json/Json.h"

namespace Tovane::BaseServices::UIAnimator {

class UIAnimationServiceSettings {
public:
    Engine::PrefabRef defaultUIAnimParticle;
    // A new style (speed 0) when the asset gives none: bursts with it end at once.
    DestinationActionData defaultDestinationActionData;
};

// Templates are named by their registered prefab name; the style as ReadDestinationActionData
// reads it. False, with `error` naming the file and field, for a wrong field, an unknown template
// or a style that could never finish; `out` is then unchanged.
bool LoadUIAnimationServiceSettings(const Engine::Json& json, const std::string& file,
                                    UIAnimationServiceSettings& out, std::string& error);

} // namespace Tovane::BaseServices::UIAnimator
