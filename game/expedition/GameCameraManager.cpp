#include "game/expedition/GameCameraManager.h"

#include "BaseScripts/Runtime/CameraService/ICameraService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Awaitables.h"
#include "game/battle/CharacterAnimationController.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterBoneReferences.h"
#include "game/battle/CombatManager.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/expedition/ExpeditionManager.h"

namespace Quellor::Game {

namespace {

using Tovane::BaseServices::TovaneServices;

// The head bone the combat camera frames; a model without bones is framed at its root.
Engine::Transform* HeadOf(const CharacterBase& character) {
    if (const auto* animation = character.gameObject().GetComponentInChildren<CharacterAnimationController>())
        if (const CharacterBoneReferences* bones = animation->CharacterBoneReferences())
            if (Engine::Transform* head = bones->Head()) return head;
    return &character.transform();
}

Engine::GameObject* ObjectOf(const Engine::Handle<Engine::VirtualCamera>& camera) {
    return camera ? &camera->gameObject() : nullptr;
}

} // namespace

void GameCameraManager::Start() { StartAsync().Forget(*this); }

Engine::Task<void> GameCameraManager::StartAsync() {
    if (auto* cameras = TovaneServices::CameraService())
        cameras->InitializeCameras(Engine::Camera::main(),
                                   {{EntranceCameraKey, ObjectOf(entranceCamera)},
                                    {ShopCameraKey, ObjectOf(shopVirtualCamera)},
                                    {CombatCameraKey, ObjectOf(combatVirtualCamera)},
                                    {SwitchToCombatCameraKey, ObjectOf(switchToCombatVirtualCamera)}},
                                   startingCamera);
    if (ExpeditionManager* run = ExpeditionManager::Instance()) {
        subscriptions += run->onSwitchToCombat.Subscribe(
            [this](int round, const RoundData& data) { OnSwitchToCombat(round, data); });
        subscriptions += run->onRoundEnd.Subscribe([this](int round, const RoundData& data) { OnRoundEnd(round, data); });
    }
    co_await Engine::Delay(ShopCameraMilliseconds, Engine::DelayType::GameTime);
    Switch(ShopCameraKey);
    if (CombatManager* combat = CombatManager::Instance())
        subscriptions += combat->onBeforeCombatStart.Subscribe([this] { OnBeforeCombatStart(); });
    if (GameCharacterManager* players = GameCharacterManager::Instance())
        subscriptions += players->onCharacterDied.Subscribe([this](CharacterBase& c) { OnCharacterDied(c); });
    if (EnemyManager* enemies = EnemyManager::Instance())
        subscriptions += enemies->onCharacterDied.Subscribe([this](CharacterBase& c) { OnCharacterDied(c); });
}

void GameCameraManager::Switch(const char* key) {
    if (auto* cameras = TovaneServices::CameraService()) cameras->SwitchCamera(key, false).Forget();
}

void GameCameraManager::OnSwitchToCombat(int, const RoundData&) { SwitchToCombatAsync().Forget(*this); }

Engine::Task<void> GameCameraManager::SwitchToCombatAsync() {
    co_await Engine::Delay(SwitchMilliseconds, Engine::DelayType::GameTime);
    Switch(SwitchToCombatCameraKey);
}

void GameCameraManager::OnBeforeCombatStart() { BeforeCombatAsync().Forget(*this); }

Engine::Task<void> GameCameraManager::BeforeCombatAsync() {
    co_await Engine::Delay(SwitchMilliseconds, Engine::DelayType::GameTime);
    if (Engine::TargetGroup* group = combatTargetGroup.Get()) {
        // The fallen of the last fight go too: the group is rebuilt from the sides as they stand.
        group->m_Targets.clear();
        if (const GameCharacterManager* players = GameCharacterManager::Instance())
            for (const CharacterBase* character : players->LiveCharacters()) group->AddMember(HeadOf(*character), 1, 1);
        if (const EnemyManager* enemies = EnemyManager::Instance())
            for (const CharacterBase* character : enemies->LiveCharacters()) group->AddMember(HeadOf(*character), 1, 1);
    }
    Switch(CombatCameraKey);
}

void GameCameraManager::OnCharacterDied(CharacterBase& character) {
    if (Engine::TargetGroup* group = combatTargetGroup.Get()) group->RemoveMember(HeadOf(character));
}

void GameCameraManager::OnRoundEnd(int, const RoundData&) { Switch(ShopCameraKey); }

} // namespace Quellor::Game
