/*
 * The roster decides whether a pair exists, supplies that pair for the hand's swipe, and raises
 * the merge event that ends the tutorial. The roster singleton is looked up in each step and not
 * stored.
 */
#include "game/tutorials/MergeCharacterTutorial.h"

#include "game/battle/CharacterBase.h"
#include "game/battle/GameCharacterManager.h"
#include "game/expedition/GameUIController.h"
#include "game/menu/GameTutorialHand.h"

namespace Quellor::Game {

std::unique_ptr<BaseGameTutorial> MergeCharacterTutorial::Clone() const {
    auto copy = std::make_unique<MergeCharacterTutorial>();
    CopyTo(*copy);
    // mergeDialog is this class's only own field; another one would need copying here too.
    copy->mergeDialog = mergeDialog;
    return copy;
}

bool MergeCharacterTutorial::CanStartTutorial() const {
    const GameCharacterManager* roster = GameCharacterManager::Instance();
    return roster != nullptr && roster->IsThereCharactersToMerge();
}

Engine::Subscription MergeCharacterTutorial::ListenForCompletion() {
    GameCharacterManager* roster = GameCharacterManager::Instance();
    if (roster == nullptr) return {};
    // The merged heroes are ignored, so the pair need not be the one the hand showed.
    return roster->onCharacterMerge.Subscribe([this](CharacterBase&, CharacterBase&) { OnTutorialCompleted(); });
}

void MergeCharacterTutorial::PointAtTarget() {
    const GameCharacterManager* roster = GameCharacterManager::Instance();
    const std::vector<CharacterBase*> pair = roster != nullptr ? roster->GetCharactersToMerge() : std::vector<CharacterBase*>{};
    GameUIController* screens = GameUIController::Instance();
    GameTutorialHand* hand = screens != nullptr ? screens->GameTutorialHand() : nullptr;
    // The pair is asked for again because the board can change after CanStartTutorial. Anything
    // but two live heroes and a hand completes the tutorial instead of leaving it waiting.
    if (pair.size() != 2 || pair[0] == nullptr || pair[1] == nullptr || hand == nullptr) {
        OnTutorialCompleted();
        return;
    }
    hand->Setup(pair[0]->transform(), pair[1]->transform());
}

} // namespace Quellor::Game
