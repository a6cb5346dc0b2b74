/*
 * Routes each finger update to a tap, a drag or a release, checking the conditions in a fixed
 * order. During a drag only the hero's transform follows the finger; its Coordinate keeps the old
 * cell until the drop, which is what makes returning and swapping possible. ReleaseCharacter
 * decides between return, merge, swap and move. Selection and drag are held as handles, so a
 * character that disappears simply reads as none.
 */
#include "game/expedition/GameInputController.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Finger.h"
#include "engine/input/Gestures.h"
#include "engine/physics/Physics.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CombatManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/GridController.h"
#include "game/battle/IExpeditionSaveSystem.h"
#include "game/battle/IFloatingTexts.h"
#include "game/battle/abilities/AbilityEffects.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/GameIngredientController.h"
#include "game/expedition/GamePotionUISlot.h"
#include "game/expedition/Ingredient.h"

namespace Quellor::Game {

using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector3Int;

void GameInputController::Start() {
    subscriptions.Add(
        Engine::Gestures::OnFingerUpdate().Subscribe([this](const Engine::Finger& finger) { OnFingerUpdate(finger); }));
    if (GameCharacterManager* roster = GameCharacterManager::Instance())
        subscriptions.Add(roster->onCharacterSold.Subscribe([this](CharacterBase& c) { OnCharacterSold(c); }));
    if (ExpeditionManager* run = ExpeditionManager::Instance())
        subscriptions.Add(run->onSwitchToCombat.Subscribe([this](int, const RoundData&) { OnSwitchToCombat(); }));
}

void GameInputController::OnDestroy() {
    SingletonComponent::OnDestroy();
    // The callbacks capture this, so they have to be dropped before the object goes away.
    subscriptions = Engine::SubscriptionSet();
}

void GameInputController::SetDraggingPotionSlot(GamePotionUISlot* slot) { draggingPotionSlot = slot; }

// Without a main camera this counts as a miss and leaves hit untouched.
bool GameInputController::Raycast(Vector2 screenPos, int layerMask, Engine::RaycastHit& hit) const {
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) return false;
    const Engine::Ray ray = camera->ScreenPointToRay(Vector3(screenPos.x, screenPos.y, 0.0f));
    return Engine::Physics::Raycast(ray.origin, ray.direction, hit, RayLength, layerMask);
}

// True means that a collider was hit, not that a character was found: a collider without a
// CharacterBase above it gives true and null.
bool GameInputController::CharacterRaycast(Vector2 screenPos, Engine::RaycastHit& hit, CharacterBase*& character) const {
    character = nullptr;
    if (!Raycast(screenPos, characterLayermask, hit)) return false;
    if (const Engine::Collider* collider = hit.collider.Get()) character = collider->GetComponentInParent<CharacterBase>();
    return true;
}

// Looks up the cell under the finger first, so a hero is found by touching its cell even where the
// ray misses its body. A touch that misses the ground fails at once, without trying the colliders.
// As with CharacterRaycast, true can come with a null character.
bool GameInputController::CharacterCoordinateRaycast(Vector2 screenPos, CharacterBase*& character) const {
    character = nullptr;
    Engine::RaycastHit ground;
    if (!Raycast(screenPos, groundLayermask, ground)) return false;
    const GridController* grid = GridController::Instance();
    const GameCharacterManager* roster = GameCharacterManager::Instance();
    if (grid != nullptr && roster != nullptr &&
        roster->TryGetCharacter(grid->CalculateCoordFromPosition(ground.point), character))
        return true;
    // Enemies, and heroes standing off their cells, are reached through their colliders.
    Engine::RaycastHit hit;
    return CharacterRaycast(screenPos, hit, character);
}

// The switch to combat already counts as combat, so no new drag can begin between the two phases.
bool GameInputController::IsCombatStarted() const {
    const ExpeditionManager* run = ExpeditionManager::Instance();
    const CombatManager* combat = CombatManager::Instance();
    return (run != nullptr && run->SwitchingToCombat()) || (combat != nullptr && combat->isCombat);
}

void GameInputController::OnFingerUpdate(const Engine::Finger& finger) {
    if (draggingPotionSlot) return;
    // Stands before the GUI and combat tests so that lifting the finger over a panel still ends
    // the drag.
    if (dragCharacter && finger.Up) {
        ReleaseCharacter(finger.ScreenPosition);
        return;
    }
    if (finger.IsOverGui || finger.StartedOverGui) return;

    // Taps are handled before the combat test, so characters can be selected and herbs picked
    // during a fight too.
    if (finger.Tap) {
        CharacterBase* character = nullptr;
        if (CharacterCoordinateRaycast(finger.ScreenPosition, character)) {
            // Something was hit, but it is no living character, so the tap clears the selection.
            if (character == nullptr || character->IsDead())
                DeselectCharacter();
            else
                SelectCharacter(character);
        } else {
            TapOnNothing(finger.ScreenPosition);
        }
        return;
    }

    if (IsCombatStarted()) return;
    const float scale = Engine::Gestures::ScalingFactor();
    // Measured from where the finger started, not from the last update, so a slow movement adds up
    // until it passes the threshold.
    const Vector2 swipe = finger.ScreenPosition - finger.StartScreenPosition;
    // Dividing by the scale makes the threshold independent of screen density. At scale 2, a move
    // of 1 pixel becomes 0.5, squared 0.25, which is not yet above MoveThresholdSqr; 2 pixels give
    // 1 and are enough.
    const Vector2 scaledSwipe = scale > 0.0f ? swipe / scale : swipe;
    if (!(finger.Age > HoldSeconds) && !(scaledSwipe.SqrMagnitude() > MoveThresholdSqr)) return;
    // A lifted finger that was neither a tap nor dragging a hero has nothing left to do.
    if (finger.Up) return;

    // Tried again on each update at the finger's present position, so a touch that began on empty
    // ground can pick up an owned hero it reaches later.
    if (!dragCharacter) {
        CharacterBase* character = nullptr;
        const GameCharacterManager* roster = GameCharacterManager::Instance();
        if (CharacterCoordinateRaycast(finger.ScreenPosition, character) && character != nullptr && roster != nullptr &&
            roster->IsCharacterOwned(*character))
            DragCharacter(character);
    }
    if (CharacterBase* dragged = dragCharacter.Get()) {
        Engine::RaycastHit ground;
        // Off the ground the hero stays at the last point that was hit.
        if (Raycast(finger.ScreenPosition, groundLayermask, ground)) dragged->transform().SetPosition(ground.point);
    }
}

void GameInputController::TapOnNothing(Vector2 screenPos) {
    // Deselects even when the tap goes on to hit a herb.
    if (selectedCharacter) DeselectCharacter();
    Engine::RaycastHit hit;
    if (!Raycast(screenPos, ingredientLayermask, hit) || !hit.collider) return;
    Ingredient* herb = hit.collider->GetComponentInParent<Ingredient>();
    if (herb == nullptr) return;
    if (!herb->IsReady()) {
        IFloatingTexts::ShowText(HerbNotReadyText, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        return;
    }
    if (auto* herbs = Engine::FindObjectOfType<GameIngredientController>()) herbs->OnIngredientCollected(*herb);
}

// Replacing one selection with another raises only onCharacterSelected; the previous character
// gets no deselected event.
void GameInputController::SelectCharacter(CharacterBase* character) {
    if (character == nullptr) return;
    selectedCharacter = character;
    onCharacterSelected.Raise(*character);
}

void GameInputController::DeselectCharacter() {
    Engine::Handle<CharacterBase> previous = selectedCharacter;
    // Cleared before the event, so a listener that asks for SelectedCharacter already gets null.
    selectedCharacter = nullptr;
    if (previous) onCharacterDeselected.Raise(*previous);
}

void GameInputController::DragCharacter(CharacterBase* character) {
    if (character == nullptr) return;
    dragCharacter = character;
    onCharacterDragged.Raise(*character);
}

// The coordinate is the lasting state and is set even without a grid; the transform then stays
// where it is.
void GameInputController::MoveTo(CharacterBase& character, Vector3Int cell) const {
    character.SetCoordinate(cell);
    if (const GridController* grid = GridController::Instance()) character.transform().SetPosition(grid->CellToWorld(cell));
    character.BounceCharacter();
}

void GameInputController::SpawnDropParticle(const CharacterBase& character) const {
    if (characterDropParticle) AbilityEffects::SpawnTimed(characterDropParticle, character.transform().position());
}

void GameInputController::ReturnToOriginalCoord() {
    CharacterBase* dragged = dragCharacter.Get();
    if (dragged == nullptr) return;
    // The coordinate did not change during the drag, so moving to it puts the hero back on its own
    // cell.
    MoveTo(*dragged, dragged->Coordinate());
    SpawnDropParticle(*dragged);
}

// Every path out of here clears dragCharacter, and all but the merge raise onCharacterReleased
// through EndDrag.
void GameInputController::ReleaseCharacter(Vector2 screenPos) {
    CharacterBase* dragged = dragCharacter.Get();
    if (dragged == nullptr) return;
    const GridController* grid = GridController::Instance();
    GameCharacterManager* roster = GameCharacterManager::Instance();
    Engine::RaycastHit ground;
    // Released off the ground, the hero would otherwise be left standing off its cell.
    if (grid == nullptr || roster == nullptr || !Raycast(screenPos, groundLayermask, ground)) {
        ReturnToOriginalCoord();
        EndDrag();
        return;
    }
    const Vector3Int dropCell = grid->CalculateCoordFromPosition(ground.point);
    // Dropping on an invalid cell or on the hero's own cell changes nothing, so no save is
    // requested.
    if (!grid->IsValid(dropCell) || dropCell == dragged->Coordinate()) {
        ReturnToOriginalCoord();
        EndDrag();
        return;
    }
    CharacterBase* other = nullptr;
    if (roster->TryGetCharacter(dropCell, other) && other != nullptr && other != dragged) {
        if (roster->CanMerge(*dragged, *other)) {
            // The merge may remove either hero, so the target is held by a handle and bounces only
            // if it is still there.
            Engine::Handle<CharacterBase> target(other);
            // Cleared before the merge, so the controller no longer holds a hero that the merge
            // may use up.
            dragCharacter = nullptr;
            roster->MergeCharacters(*dragged, *other);
            if (target) target->BounceCharacter();
            return;
        }
        // The other hero must move first, while dragged still has its old coordinate. Dragging
        // from (1,0,0) to (2,0,0) sends the other to (1,0,0); in the reverse order both would end
        // on (2,0,0).
        MoveTo(*other, dragged->Coordinate());
        MoveTo(*dragged, dropCell);
        SpawnDropParticle(*dragged);
    } else {
        MoveTo(*dragged, dropCell);
        SpawnDropParticle(*dragged);
        AbilityEffects::PlaySound(characterReleaseSound);
    }
    // Requested once the coordinates are final, so the save can take in the new layout.
    IExpeditionSaveSystem::Request();
    EndDrag();
}

void GameInputController::EndDrag() {
    // Keeps the hero for the event while dragCharacter is already empty for listeners that ask.
    Engine::Handle<CharacterBase> released = dragCharacter;
    dragCharacter = nullptr;
    if (released) onCharacterReleased.Raise(*released);
}

void GameInputController::OnSwitchToCombat() {
    if (!dragCharacter) return;
    // Has to come before EndDrag, because it finds the hero through dragCharacter.
    ReturnToOriginalCoord();
    EndDrag();
}

// The drag ends without onCharacterReleased, while a lost selection does raise
// onCharacterDeselected.
void GameInputController::OnCharacterSold(CharacterBase& character) {
    // A hero that leaves the board cannot stay in the hand.
    if (dragCharacter.Get() == &character) dragCharacter = nullptr;
    if (selectedCharacter.Get() == &character) DeselectCharacter();
}

} // namespace Quellor::Game
