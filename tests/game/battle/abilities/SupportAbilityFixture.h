#pragma once
// A fight that counts as running but whose characters stay dormant, so a test casts an ability
// by hand and watches only what the ability does.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/abilities/SupportAbilityPrefabs.h"
#include "tests/game/battle/abilities/AbilityFixture.h"

namespace GameTests {

class SupportAbilityFixture : public AbilityFixture {
protected:
    void SetUp() override {
        AbilityFixture::SetUp();
        Quellor::Game::SupportAbilityPrefabs::RegisterPrefabs();
        SetFight(true);
    }

    static Engine::PrefabRef Template(const char* name) { return Engine::Prefabs::Find(name); }

    static Quellor::Game::CharacterBase& At(Quellor::Game::CharacterBase& character, Engine::Vector3 position) {
        character.transform().SetPosition(position);
        return character;
    }

    // Gives the character a body that piercing projectiles can touch.
    static Quellor::Game::CharacterBase& WithBody(Quellor::Game::CharacterBase& character) {
        auto& body = character.gameObject().AddComponent<Engine::SphereCollider>();
        body.radius = 0.5f;
        body.center = {0.0f, 0.5f, 0.0f};
        return character;
    }

    static Engine::Task<void> Cast(Quellor::Game::CharacterBase& caster, Engine::CancellationToken token = {}) {
        return caster.ActiveAbility()->Activate(caster, token);
    }

    template <class T>
    static T& CopyOf(Quellor::Game::CharacterBase& character) {
        return dynamic_cast<T&>(*character.ActiveAbility());
    }

    template <class T>
    static std::vector<T*> Live() {
        return Engine::FindObjectsOfType<T>();
    }

    static std::vector<float> Table(float one, float two, float three, float four) { return {one, two, three, four}; }
};

} // namespace GameTests
