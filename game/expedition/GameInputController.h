#pragma once
// Turns touches on the battle scene's board into hero actions: a tap selects a character, a held
// or moved touch drags one of the player's heroes over the ground and drops it on a cell, where it
// moves, swaps places or merges. Reads the gesture fingers directly (the mouse is finger -1).
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/SingletonComponent.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {
class Finger;
}
namespace Tovane::BaseServices::Audio {
class SoundFileObject;
}

namespace Quellor::Game {

class CharacterBase;
class GamePotionUISlot;

class GameInputController : public Engine::SingletonComponent<GameInputController> {
public:
    using CharacterDraggingStateChanged = Engine::Event<CharacterBase&>;

    static constexpr float RayLength = 100.0f;
    // A touch that is neither a tap nor older than this nor moved this far (squared, in scaled
    // pixels) does not pick a hero up yet.
    static constexpr float HoldSeconds = 0.25f;
    static constexpr float MoveThresholdSqr = 0.25f;
    static constexpr const char* HerbNotReadyText = "This herb is not ready yet!";

    // Editor data (set by the scene builder).
    int characterLayermask = 0;
    int groundLayermask = 0;
    int ingredientLayermask = 0;
    Engine::PrefabRef characterDropParticle;
    Tovane::BaseServices::Audio::SoundFileObject* characterReleaseSound = nullptr;

    CharacterDraggingStateChanged onCharacterSelected;
    // Raised only when something was selected: a deselection of nothing has no character to carry.
    CharacterDraggingStateChanged onCharacterDeselected;
    CharacterDraggingStateChanged onCharacterDragged;
    CharacterDraggingStateChanged onCharacterReleased;

    CharacterBase* SelectedCharacter() const { return selectedCharacter.Get(); }
    CharacterBase* DraggingCharacter() const { return dragCharacter.Get(); }
    int CharacterLayermask() const { return characterLayermask; }
    int GroundLayermask() const { return groundLayermask; }
    int IngredientLayermask() const { return ingredientLayermask; }
    // Set by a potion slot while its drag runs; the board ignores every finger meanwhile.
    GamePotionUISlot* DraggingPotionSlot() const { return draggingPotionSlot.Get(); }
    void SetDraggingPotionSlot(GamePotionUISlot* slot);

    void OnFingerUpdate(const Engine::Finger& finger);
    void SelectCharacter(CharacterBase* character);
    void DeselectCharacter();
    void DragCharacter(CharacterBase* character);
    void ReleaseCharacter(Engine::Vector2 screenPos);
    void ReturnToOriginalCoord();
    bool IsCombatStarted() const;
    void OnCharacterSold(CharacterBase& character);

    // A ray from the main camera through the screen point, RayLength long, against the mask.
    bool Raycast(Engine::Vector2 screenPos, int layerMask, Engine::RaycastHit& hit) const;
    // The character on the hit collider or one of its parents (possibly none) when the character
    // ray hits.
    bool CharacterRaycast(Engine::Vector2 screenPos, Engine::RaycastHit& hit, CharacterBase*& character) const;

    void Start() override;
    void OnDestroy() override;

private:
    // Whether a character counts as found under the touch, and which (possibly none).
    bool CharacterCoordinateRaycast(Engine::Vector2 screenPos, CharacterBase*& character) const;
    void TapOnNothing(Engine::Vector2 screenPos);
    void MoveTo(CharacterBase& character, Engine::Vector3Int cell) const;
    void SpawnDropParticle(const CharacterBase& character) const;
    // A drag cannot outlive the shop phase: the hero goes back to its cell.
    void OnSwitchToCombat();
    void EndDrag();

    Engine::Handle<CharacterBase> selectedCharacter;
    Engine::Handle<CharacterBase> dragCharacter;
    Engine::Handle<GamePotionUISlot> draggingPotionSlot;
    Engine::SubscriptionSet subscriptions;
};

} // namespace Quellor::Game
