#include "BaseScripts/Runtime/UIAnimationService/UIAnimationService.h"

namespace Tovane::BaseServices::UIAnimator {

UIAnimationService::UIAnimationService(UIAnimationServiceSettings* s) : settings(s) {}

// No burst runs until bursts can be started.
void UIAnimationService::FixedTick() {}

} // namespace Tovane::BaseServices::UIAnimator
