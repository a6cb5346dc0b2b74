#pragma once
// Fly-to-target bursts of UI particles.
#include "BaseScripts/Runtime/UIAnimationService/UIAnimationServiceSettings.h"

namespace Tovane::BaseServices::UIAnimator {

class IUIAnimationService {
public:
    virtual ~IUIAnimationService() = default;
    virtual UIAnimationServiceSettings* Settings() const = 0;
};

} // namespace Tovane::BaseServices::UIAnimator
