#pragma once
// Decides which of the battle scene's four virtual cameras shows the board: the shop camera in
// the shop phase, a transition camera after the combat button, the combat camera framing every
// fighter shortly before the fight, and the shop camera again at the round's end. It keeps the
// combat camera's target group up to date as fighters die, and never stops a running shake.
#include <string>

#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Subscription.h"
#include "engine/tasks/Task.h"
#include "game/content/RoundData.h"

namespace Quellor::Game {

class CharacterBase;

class GameCameraManager : public Engine::Component {
public:
    static constexpr const char* EntranceCameraKey = "entrance_cam";
    static constexpr const char* ShopCameraKey = "shop_cam";
    static constexpr const char* CombatCameraKey = "combat_cam";
    static constexpr const char* SwitchToCombatCameraKey = "switchToCombat_cam";
    static constexpr int ShopCameraMilliseconds = 100;
    static constexpr int SwitchMilliseconds = 1000;

    Engine::Handle<Engine::VirtualCamera> entranceCamera;
    Engine::Handle<Engine::VirtualCamera> shopVirtualCamera;
    Engine::Handle<Engine::VirtualCamera> combatVirtualCamera;
    Engine::Handle<Engine::VirtualCamera> switchToCombatVirtualCamera;
    std::string startingCamera = EntranceCameraKey;
    Engine::Handle<Engine::TargetGroup> combatTargetGroup;

    void Start() override;

private:
    Engine::Task<void> StartAsync();
    Engine::Task<void> SwitchToCombatAsync();
    Engine::Task<void> BeforeCombatAsync();
    void OnSwitchToCombat(int round, const RoundData& roundData);
    void OnRoundEnd(int round, const RoundData& roundData);
    void OnBeforeCombatStart();
    void OnCharacterDied(CharacterBase& character);
    // Requests the switch and goes on; the blend's end is not waited for.
    static void Switch(const char* key);

    Engine::SubscriptionSet subscriptions;
};

} // namespace Quellor::Game
