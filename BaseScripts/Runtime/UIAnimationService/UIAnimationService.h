#pragma once
// The UI animation service, ticked once per physics step: it steps its running bursts in the
// order they were added and drops each once it is done.
#include <memory>
#include <vector>

#include "BaseScripts/Runtime/BaseService.h"
#include "BaseScripts/Runtime/Interfaces/IFixedTickable.h"
#include "BaseScripts/Runtime/UIAnimationService/DestinationAction.h"
#include "BaseScripts/Runtime/UIAnimationService/IUIAnimationService.h"

namespace Tovane::BaseServices::UIAnimator {

class UIAnimationService : public BaseService, public IUIAnimationService, public Interfaces::IFixedTickable {
public:
    explicit UIAnimationService(UIAnimationServiceSettings* settings);

    // The pool that bursts take their particles from and give them back to. The locator builds
    // the pool service after this one, so hands it over once it exists; it must outlive the
    // service. Bursts added without a pool end at their first spawn.
    void SetPoolService(PoolServices::IPoolService* poolService) { pools = poolService; }

    UIAnimationServiceSettings* Settings() const override { return settings; }
    void AddNewDestinationAction(const DestinationActionProperties& properties) override;
    void AddNewDestinationAction(Engine::Vector3 startPos, Engine::Vector3 endPos, std::string sprite,
                                 Engine::RectTransform* parent, int particleCount,
                                 std::optional<DestinationActionData> data, Engine::PrefabRef prefab,
                                 std::function<void()> onSpawn, std::function<void()> onReceivedItem,
                                 std::function<void()> onCompleted) override;

    // A burst added by a callback during the walk is stepped in the same walk.
    void FixedTick() override;

    const std::vector<std::unique_ptr<DestinationAction>>& DestinationActions() const { return destinationActions; }

private:
    UIAnimationServiceSettings* settings;
    PoolServices::IPoolService* pools = nullptr;
    std::vector<std::unique_ptr<DestinationAction>> destinationActions;
};

} // namespace Tovane::BaseServices::UIAnimator
