#pragma once
// The fight fixture with characters whose model plays real animations (so ability clips raise
// their hit event), and helpers to give a definition abilities made in the test.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/anim/AnimatorControllerRegistry.h"
#include "game/battle/CharacterAnimationController.h"
#include "game/battle/CharacterAnimationEventHandler.h"
#include "game/battle/CharacterBoneReferences.h"
#include "game/battle/CharacterAnimations.h"
#include "game/battle/abilities/BaseAbility.h"
#include "tests/game/battle/BattleFixture.h"

namespace GameTests {

class AbilityFixture : public BattleFixture {
protected:
    static constexpr const char* AnimatedPrefab = "AnimatedTestCharacter";

    void SetUp() override {
        BattleFixture::SetUp();
        Quellor::Game::CharacterAnimations::LoadAll();
        Engine::Prefabs::Register(AnimatedPrefab, [](Engine::Transform* parent) -> Engine::GameObject& {
            Engine::GameObject& object = Engine::GameObject::Create(AnimatedPrefab, parent);
            object.AddComponent<Engine::NavMeshAgent>().radius = 0.5f;
            object.AddComponent<Quellor::Game::CharacterCombatController>();
            object.AddComponent<Quellor::Game::CharacterBase>();
            Engine::GameObject& mesh = Engine::GameObject::Create("mesh", &object.transform());
            auto& animator = mesh.AddComponent<Engine::Animator>();
            animator.SetRuntimeAnimatorController(Engine::AnimatorControllerRegistry::Find("archer_mesh"));
            Engine::GameObject& head = Engine::GameObject::Create("head", &mesh.transform());
            head.transform().SetLocalPosition({0.0f, 1.6f, 0.0f});
            Engine::GameObject& chest = Engine::GameObject::Create("chest", &mesh.transform());
            chest.transform().SetLocalPosition({0.0f, 1.1f, 0.0f});
            auto& bones = mesh.AddComponent<Quellor::Game::CharacterBoneReferences>();
            bones.head = &head.transform();
            bones.chest = &chest.transform();
            bones.belly = &chest.transform();
            bones.weapon = &chest.transform();
            mesh.AddComponent<Quellor::Game::CharacterAnimationEventHandler>().animator = &animator;
            mesh.AddComponent<Quellor::Game::CharacterAnimationController>().animator = &animator;
            return object;
        });
    }

    // A definition on the animated template whose active ability (and passives) the test owns.
    Quellor::Game::CharacterData& AbilityDefinition(const std::string& id, std::vector<Quellor::Game::Stat> stats,
                                                    Quellor::Game::BaseAbility* active,
                                                    std::vector<Quellor::Game::BaseAbility*> passives = {}) {
        Quellor::Game::CharacterData& data = Definition(id, std::move(stats));
        data.characterPrefab = AnimatedPrefab;
        data.activeAbilityData = active;
        if (active != nullptr) data.activeAbility = active->AbilityId;
        for (Quellor::Game::BaseAbility* passive : passives) {
            data.passiveAbilityDatas.push_back(passive);
            data.passiveAbilities.push_back(passive != nullptr ? passive->AbilityId : std::string());
        }
        return data;
    }

    // Keeps an ability asset alive for the test.
    template <class T>
    T& Asset(const std::string& abilityId) {
        auto ability = std::make_unique<T>();
        ability->AbilityId = abilityId;
        ability->Name = abilityId;
        T& result = *ability;
        assets.push_back(std::move(ability));
        return result;
    }

    std::vector<std::unique_ptr<Quellor::Game::BaseAbility>> assets;
};

} // namespace GameTests
