/*
 * Keeps three sets of board markers: one for selected characters, one for characters of a wanted
 * role, and labels on the cells a passive ability affects. Start subscribes to input, combat,
 * roster and run events, which add and clear entries. Update first drops entries whose character
 * is gone, then moves the rest during a fight or a drag. Characters and markers are held by
 * handles that can go empty, so they are tested before use. Spawn and Despawn hide whether a pool
 * is present.
 */
#include "game/expedition/CharacterIndicatorController.h"

#include <algorithm>

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/World.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CombatManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/GridController.h"
#include "game/battle/abilities/BaseAbility.h"
#include "game/content/CharacterData.h"
#include "game/expedition/EffectPositionIndicator.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/GameInputController.h"

namespace Quellor::Game {

using Engine::Vector3;
using Engine::Vector3Int;

namespace {

bool FightRunning() {
    const CombatManager* combat = CombatManager::Instance();
    // No combat manager counts as no fight, so labels are still shown then.
    return combat != nullptr && combat->isCombat;
}

Vector3 CellPosition(Vector3Int cell) {
    const GridController* grid = GridController::Instance();
    // Without a grid a cell is one unit wide: cell (2, 0, 3) lies at (2, 0, 3), and the cell's y
    // is ignored.
    return grid != nullptr ? grid->CellToWorld(cell) : Vector3(static_cast<float>(cell.x), 0.0f, static_cast<float>(cell.z));
}

Vector3Int CellUnder(const CharacterBase& character) {
    const GridController* grid = GridController::Instance();
    // The cell comes from where the character stands now, not from its stored coordinate, so
    // markers can follow a drag before the character is placed.
    return grid != nullptr ? grid->CalculateCoordFromPosition(character.transform().position()) : character.Coordinate();
}

// The first passive ability that affects other cells; later ones are not shown.
const BaseAbility* AbilityWithCells(const CharacterBase& character) {
    for (const auto& ability : character.PassiveAbilities())
        if (ability && !ability->effectingPositions.empty()) return ability.get();
    return nullptr;
}

} // namespace

void CharacterIndicatorController::Start() {
    // A controller that is already bound is kept; the scene is searched only when there is none.
    if (!gameInputController) gameInputController = Engine::FindObjectOfType<GameInputController>();
    if (GameInputController* input = gameInputController.Get()) {
        subscriptions.Add(input->onCharacterSelected.Subscribe([this](CharacterBase& c) {
            // Passing null clears every selection and label, so a new selection replaces the old
            // one.
            ClearSelectionIndicators(nullptr);
            IndicateCharacter(c);
        }));
        subscriptions.Add(input->onCharacterDeselected.Subscribe([this](CharacterBase& c) { ClearSelectionIndicators(&c); }));
        subscriptions.Add(input->onCharacterDragged.Subscribe([this](CharacterBase& c) {
            // From here on Update places this character's marker and labels by the cell under it.
            draggingCharacter = &c;
            IndicateAbilityEffectingPositions(c);
        }));
        subscriptions.Add(input->onCharacterReleased.Subscribe([this](CharacterBase& c) {
            const GameInputController* in = gameInputController.Get();
            // If the dragged character is still the selected one, its labels stay and Update goes
            // on following it; otherwise the drag ends here and its labels go.
            if (draggingCharacter && (in == nullptr || in->SelectedCharacter() != draggingCharacter.Get())) {
                draggingCharacter = nullptr;
                ClearPositionIndicators(&c);
            }
            // Snaps what remains to the characters' final places; this also removes the role
            // markers.
            RepositionIndicators();
        }));
    }
    if (CombatManager* combat = CombatManager::Instance()) {
        subscriptions.Add(combat->onCombatStart.Subscribe([this] {
            // Forgetting the drag first keeps Update from treating the character as dragged during
            // the fight.
            draggingCharacter = nullptr;
            ClearIndicators();
        }));
        subscriptions.Add(combat->onCombatEnd.Subscribe([this](bool) { ClearIndicators(); }));
    }
    if (GameCharacterManager* roster = GameCharacterManager::Instance()) {
        subscriptions.Add(roster->onCharacterMerge.Subscribe([this](CharacterBase& merged, CharacterBase&) {
            // Both calls are needed: the first returns early for a character without a selection
            // marker, which may still have labels from a drag. The second character of the merge
            // keeps its markers.
            ClearSelectionIndicators(&merged);
            ClearPositionIndicators(&merged);
        }));
        subscriptions.Add(roster->onCharacterSold.Subscribe([this](CharacterBase& sold) {
            ClearSelectionIndicators(&sold);
            ClearPositionIndicators(&sold);
        }));
    }
    // Labels belong to the shop phase: a drag the switch to combat ended takes them along.
    if (ExpeditionManager* run = ExpeditionManager::Instance())
        subscriptions.Add(run->onSwitchToCombat.Subscribe([this](int, const RoundData&) {
            // Selection markers are left alone here; the start of combat clears them.
            draggingCharacter = nullptr;
            ClearPositionIndicators(nullptr);
        }));
}

void CharacterIndicatorController::OnDestroy() {
    SingletonComponent::OnDestroy();
    // The callbacks capture this, so their subscriptions are given up before the object goes.
    subscriptions = Engine::SubscriptionSet();
}

void CharacterIndicatorController::Update() {
    // Goes first, so that the steps below do not work through entries of destroyed characters.
    DropDestroyed();
    // Characters move by themselves in a fight, so their markers are placed anew each frame. Role
    // markers are removed by the same call and so do not outlast a frame of fighting.
    if (FightRunning()) RepositionIndicators();
    if (CharacterBase* dragged = draggingCharacter.Get()) {
        // Comes after the general pass, so for the dragged character the cell under it wins over
        // its stored coordinate.
        RepositionAbilityEffectingPositions(*dragged);
        RepositionCharacterIndicator(*dragged);
    }
}

Engine::GameObject* CharacterIndicatorController::Spawn(const Engine::PrefabRef& prefab, Vector3 position) {
    // An unset template gives null, which callers store as an empty handle.
    if (!prefab) return nullptr;
    auto* pool = Tovane::BaseServices::TovaneServices::PoolService();
    Engine::GameObject* spawned = pool != nullptr ? pool->Spawn(prefab, position, Engine::Quaternion::Identity(), &transform())
                                                  : &prefab->Instantiate(position, Engine::Quaternion::Identity(), &transform());
    // Set again so that the place does not depend on how the pool or the parent treats the
    // position passed above.
    if (spawned != nullptr) spawned->transform().SetPosition(position);
    return spawned;
}

// Accepts null, so callers can pass an emptied handle's object unchecked. It must stay static,
// because lambdas that capture nothing call it.
void CharacterIndicatorController::Despawn(Engine::GameObject* object) {
    if (object == nullptr) return;
    if (auto* pool = Tovane::BaseServices::TovaneServices::PoolService())
        pool->Despawn(object, 0.0f);
    else
        Engine::Destroy(object);
}

void CharacterIndicatorController::DropDestroyed() {
    auto dropMarkers = [](std::vector<Marker>& markers) {
        std::erase_if(markers, [](const Marker& m) {
            if (m.character) return false;
            // The marker is this controller's child, not the character's, so it outlives the
            // character and has to be removed here.
            Despawn(m.marker.Get());
            return true;
        });
    };
    dropMarkers(playerSelectionInstances);
    dropMarkers(optimalCharacterInstances);
    std::erase_if(positionIndicatorInstances, [](const Labels& l) {
        if (l.character) return false;
        for (const auto& [offset, label] : l.labels)
            if (label) Despawn(&label->gameObject());
        return true;
    });
}

std::vector<CharacterIndicatorController::Marker>::iterator
CharacterIndicatorController::FindMarker(std::vector<Marker>& markers, const CharacterBase* character) {
    // The handle is tested first, so an entry of a destroyed character does not match, even for a
    // null argument.
    return std::find_if(markers.begin(), markers.end(),
                        [character](const Marker& m) { return m.character && m.character.Get() == character; });
}

std::vector<CharacterIndicatorController::Labels>::iterator
CharacterIndicatorController::FindLabels(const CharacterBase* character) {
    return std::find_if(positionIndicatorInstances.begin(), positionIndicatorInstances.end(),
                        [character](const Labels& l) { return l.character && l.character.Get() == character; });
}

void CharacterIndicatorController::IndicateCharacter(CharacterBase& character) {
    // One marker per character; a repeated call changes nothing.
    if (FindMarker(playerSelectionInstances, &character) != playerSelectionInstances.end()) return;
    Engine::GameObject* marker = Spawn(selectionIndicatorTemplate, character.transform().position());
    // The entry is stored even when no marker could be spawned, so the character still counts as
    // marked and SelectedMarked lists it.
    playerSelectionInstances.push_back({Engine::Handle<CharacterBase>(&character), Engine::Handle<Engine::GameObject>(marker)});
    // Selecting during a fight shows the marker alone.
    if (!FightRunning()) IndicateAbilityEffectingPositions(character);
}

void CharacterIndicatorController::IndicateAbilityEffectingPositions(CharacterBase& character) {
    // Dragging a selected character reuses the labels that selecting it put up.
    if (FindLabels(&character) != positionIndicatorInstances.end()) return;
    const BaseAbility* ability = AbilityWithCells(character);
    if (ability == nullptr) return;
    const std::vector<StatModifier> modifiers = ability->GetCharacterStatModifiers(character);
    Labels entry{Engine::Handle<CharacterBase>(&character), {}};
    for (Vector3Int offset : ability->effectingPositions) {
        // Offsets are relative to the character: at cell (3, 0, 2) the offset (1, 0, -1) puts a
        // label on (4, 0, 1).
        Engine::GameObject* spawned = Spawn(positionIndicatorTemplate, CellPosition(character.Coordinate() + offset));
        auto* label = spawned != nullptr ? spawned->GetComponent<EffectPositionIndicator>() : nullptr;
        // A label shows only the first modifier, and front() needs the list not to be empty.
        if (label != nullptr && !modifiers.empty()) label->Setup(modifiers.front());
        // The offset is kept beside the label, because each move works out the cell again from the
        // character's new one.
        entry.labels.emplace_back(offset, Engine::Handle<EffectPositionIndicator>(label));
    }
    positionIndicatorInstances.push_back(std::move(entry));
}

// With a character, only its own marker and labels go; with null, those of all characters do.
void CharacterIndicatorController::ClearSelectionIndicators(CharacterBase* character) {
    if (character != nullptr) {
        auto it = FindMarker(playerSelectionInstances, character);
        // Labels are left in place on this path, so a caller that wants them gone also calls
        // ClearPositionIndicators.
        if (it == playerSelectionInstances.end()) return;
        // The marker is despawned before the erase, which invalidates the iterator.
        Despawn(it->marker.Get());
        playerSelectionInstances.erase(it);
        ClearPositionIndicators(character);
        return;
    }
    for (const Marker& m : playerSelectionInstances) Despawn(m.marker.Get());
    playerSelectionInstances.clear();
    // This also takes labels that came from a drag without a selection.
    ClearPositionIndicators(nullptr);
}

void CharacterIndicatorController::ClearPositionIndicators(CharacterBase* character) {
    auto despawnAll = [](const Labels& l) {
        for (const auto& [offset, label] : l.labels)
            if (label) Despawn(&label->gameObject());
    };
    if (character != nullptr) {
        auto it = FindLabels(character);
        if (it == positionIndicatorInstances.end()) return;
        despawnAll(*it);
        positionIndicatorInstances.erase(it);
        return;
    }
    for (const Labels& l : positionIndicatorInstances) despawnAll(l);
    positionIndicatorInstances.clear();
}

void CharacterIndicatorController::IndicateCharactersWithRoles(CharacterRole role) {
    const GameCharacterManager* roster = GameCharacterManager::Instance();
    if (roster == nullptr) return;
    const std::vector<CharacterBase*> heroes = roster->LiveCharacters();
    // With no live heroes the call ends before the clearing below, so earlier role markers stay.
    if (heroes.empty()) return;
    ClearRoleIndicators();
    for (CharacterBase* hero : heroes) {
        // Heroes without data have no role to compare and are passed over.
        if (hero->GetCharacterData() == nullptr || hero->GetCharacterData()->characterRole != role) continue;
        Engine::GameObject* marker = Spawn(roleIndicatorTemplate, hero->transform().position());
        optimalCharacterInstances.push_back({Engine::Handle<CharacterBase>(hero), Engine::Handle<Engine::GameObject>(marker)});
    }
}

void CharacterIndicatorController::ClearRoleIndicators() {
    for (const Marker& m : optimalCharacterInstances) Despawn(m.marker.Get());
    optimalCharacterInstances.clear();
}

void CharacterIndicatorController::ClearIndicators() {
    ClearSelectionIndicators(nullptr);
    ClearRoleIndicators();
    ClearPositionIndicators(nullptr);
}

void CharacterIndicatorController::RepositionIndicators() {
    RepositionCharacterIndicator();
    // Role markers are placed once and have no move step, so they are removed rather than left
    // behind at old places.
    ClearRoleIndicators();
    RepositionAbilityEffectingPositions();
}

void CharacterIndicatorController::RepositionCharacterIndicator() {
    // Follows the exact position, unlike the overload below, which snaps to the centre of a cell.
    for (const Marker& m : playerSelectionInstances)
        if (m.character && m.marker) m.marker->transform().SetPosition(m.character->transform().position());
}

void CharacterIndicatorController::RepositionCharacterIndicator(CharacterBase& character) {
    auto it = FindMarker(playerSelectionInstances, &character);
    if (it == playerSelectionInstances.end() || !it->marker) return;
    // Snapping shows which cell a dragged character is over while the character itself moves
    // freely.
    it->marker->transform().SetPosition(CellPosition(CellUnder(character)));
}

void CharacterIndicatorController::RepositionAbilityEffectingPositions() {
    for (const Labels& l : positionIndicatorInstances) {
        if (!l.character) continue;
        // Uses the stored coordinate, so labels move only when the character's cell changes, not
        // with each step between cells.
        for (const auto& [offset, label] : l.labels)
            if (label) label->transform().SetPosition(CellPosition(l.character->Coordinate() + offset));
    }
}

void CharacterIndicatorController::RepositionAbilityEffectingPositions(CharacterBase& character) {
    auto it = FindLabels(&character);
    if (it == positionIndicatorInstances.end()) return;
    // With the character over cell (5, 0, 1), an offset of (0, 0, 1) moves its label to (5, 0, 2),
    // whatever its stored coordinate is.
    const Vector3Int cell = CellUnder(character);
    for (const auto& [offset, label] : it->labels)
        if (label) label->transform().SetPosition(CellPosition(cell + offset));
}

std::vector<CharacterBase*> CharacterIndicatorController::SelectedMarked() const {
    std::vector<CharacterBase*> out;
    // Entries of characters destroyed since the last Update are still in the list and are skipped.
    for (const Marker& m : playerSelectionInstances)
        if (m.character) out.push_back(m.character.Get());
    return out;
}

std::vector<CharacterBase*> CharacterIndicatorController::RoleMarked() const {
    std::vector<CharacterBase*> out;
    for (const Marker& m : optimalCharacterInstances)
        if (m.character) out.push_back(m.character.Get());
    return out;
}

Engine::GameObject* CharacterIndicatorController::SelectionMarker(const CharacterBase& character) const {
    // Null can mean no entry, or an entry whose marker was not spawned or is gone.
    for (const Marker& m : playerSelectionInstances)
        if (m.character.Get() == &character) return m.marker.Get();
    return nullptr;
}

std::vector<std::pair<Vector3Int, EffectPositionIndicator*>>
CharacterIndicatorController::PositionLabels(const CharacterBase& character) const {
    // Each offset is listed even when its label is null, so callers must test the pointer.
    std::vector<std::pair<Vector3Int, EffectPositionIndicator*>> out;
    for (const Labels& l : positionIndicatorInstances)
        if (l.character.Get() == &character)
            for (const auto& [offset, label] : l.labels) out.emplace_back(offset, label.Get());
    return out;
}

} // namespace Quellor::Game
