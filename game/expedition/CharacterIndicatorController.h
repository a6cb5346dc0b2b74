#pragma once
// Markers on the board: a ring under the selected character, labels on the cells a hero's passive
// ability affects while it is selected or dragged in the shop phase, and rings under the heroes
// whose role suits an item being dragged. All are pooled. Characters are held by handle: the
// markers of a character destroyed while marked go back to the pool in the next frame.
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/SingletonComponent.h"
#include "engine/events/Subscription.h"
#include "game/content/CharacterRole.h"

namespace Quellor::Game {

class CharacterBase;
class EffectPositionIndicator;
class GameInputController;

class CharacterIndicatorController : public Engine::SingletonComponent<CharacterIndicatorController> {
public:
    // Editor data.
    Engine::Handle<GameInputController> gameInputController;
    Engine::PrefabRef selectionIndicatorTemplate;
    Engine::PrefabRef roleIndicatorTemplate;
    Engine::PrefabRef positionIndicatorTemplate;

    CharacterBase* DraggingCharacter() const { return draggingCharacter.Get(); }
    // What is shown, for the screens and tests: the characters with a selection marker, with a
    // role marker, and the labels of one character by cell offset.
    std::vector<CharacterBase*> SelectedMarked() const;
    std::vector<CharacterBase*> RoleMarked() const;
    std::vector<std::pair<Engine::Vector3Int, EffectPositionIndicator*>> PositionLabels(const CharacterBase& character) const;
    Engine::GameObject* SelectionMarker(const CharacterBase& character) const;

    void IndicateCharactersWithRoles(CharacterRole role);
    void ClearIndicators();
    void IndicateCharacter(CharacterBase& character);
    void IndicateAbilityEffectingPositions(CharacterBase& character);
    // With null: every character.
    void ClearSelectionIndicators(CharacterBase* character);
    void ClearPositionIndicators(CharacterBase* character);
    void ClearRoleIndicators();
    void RepositionIndicators();
    void RepositionCharacterIndicator();
    void RepositionCharacterIndicator(CharacterBase& character);
    void RepositionAbilityEffectingPositions();
    void RepositionAbilityEffectingPositions(CharacterBase& character);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Marker {
        Engine::Handle<CharacterBase> character;
        Engine::Handle<Engine::GameObject> marker;
    };
    struct Labels {
        Engine::Handle<CharacterBase> character;
        std::vector<std::pair<Engine::Vector3Int, Engine::Handle<EffectPositionIndicator>>> labels;
    };

    Engine::GameObject* Spawn(const Engine::PrefabRef& prefab, Engine::Vector3 position);
    static void Despawn(Engine::GameObject* object);
    // Markers of characters destroyed meanwhile go back to the pool.
    void DropDestroyed();
    std::vector<Marker>::iterator FindMarker(std::vector<Marker>& markers, const CharacterBase* character);
    std::vector<Labels>::iterator FindLabels(const CharacterBase* character);

    std::vector<Marker> playerSelectionInstances;
    std::vector<Marker> optimalCharacterInstances;
    std::vector<Labels> positionIndicatorInstances;
    Engine::Handle<CharacterBase> draggingCharacter;
    Engine::SubscriptionSet subscriptions;
};

} // namespace Quellor::Game
