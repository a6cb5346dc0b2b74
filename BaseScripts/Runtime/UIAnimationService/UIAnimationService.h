#pragma once
// The UI animation service, ticked once per physics step; it starts with no running burst.
#include "BaseScripts/Runtime/BaseService.h"
#include "BaseScripts/Runtime/Interfaces/IFixedTickable.h"
#include "BaseScripts/Runtime/UIAnimationService/IUIAnimationService.h"

namespace Tovane::BaseServices::UIAnimator {

class UIAnimationService : public BaseService, public IUIAnimationService, public Interfaces::IFixedTickable {
public:
    explicit UIAnimationService(UIAnimationServiceSettings* settings);

    UIAnimationServiceSettings* Settings() const override { return settings; }
    void FixedTick() override;

private:
    UIAnimationServiceSettings* settings;
};

} // namespace Tovane::BaseServices::UIAnimator
