/*
 * Drives the brew from taps and from the ingredients selected on the potion screen. The label is
 * refreshed at start, on enable, after a collection and when the screen reports a new selection.
 * OnTap tries three things in order: collect a finished brew, puff if the selection makes no
 * potion, then count quick taps towards a new brew. The brew itself lives in PotionSystem; this
 * class keeps just the tap run. Tweens use the object they scale as id, so the label's pulse and
 * the body's puff are stopped separately.
 */
#include "game/mainmenu/CauldronController.h"

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/mainmenu/IngredientSlotUI.h"
#include "game/mainmenu/PotionScreenController.h"
#include "game/progression/PotionSystem.h"

namespace Quellor::Game {

namespace {

// Null stands for a missing system as well as for no matching potion; both callers treat the two
// alike, as nothing to brew.
const PotionData* SelectionPotion() {
    PotionSystem* potions = PotionSystem::Instance();
    PotionScreenController* screen = PotionScreenController::Instance();
    if (potions == nullptr || screen == nullptr) return nullptr;
    return potions->GetPotionByIngredients(screen->SelectedIngredients());
}

bool BrewReady() {
    PotionSystem* potions = PotionSystem::Instance();
    return potions != nullptr && potions->IsThereBrewingPotion() && potions->CanCollectBrewingPotion();
}

} // namespace

void CauldronController::Start() {
    if (PotionScreenController* screen = PotionScreenController::Instance())
        selectionSubscription = screen->OnSelectedIngredientsChanged.Subscribe([this] { UpdateCauldronText(); });
    UpdateCauldronText();
}

void CauldronController::OnEnable() {
    PotionSystem* potions = PotionSystem::Instance();
    // The fire follows the existence of a brew, not its progress, so a finished potion that is
    // still uncollected keeps it burning. It goes out in OnTap on collection.
    if (potions != nullptr && potions->IsThereBrewingPotion())
        StartFire();
    else
        StopFire();
    UpdateCauldronText();
}

void CauldronController::OnDestroy() {
    // The subscribed lambda holds a bare this, so the subscription is replaced by an empty one
    // before the object goes away.
    selectionSubscription = {};
    if (Engine::Text* text = cauldronText.Get()) Engine::DOTween::Kill(Engine::TweenId(text));
    if (Engine::Transform* body = cauldronTransform.Get()) Engine::DOTween::Kill(Engine::TweenId(body));
}

void CauldronController::UpdateCauldronText() {
    Engine::Text* text = cauldronText.Get();
    if (text == nullptr) return;
    Engine::DOTween::Kill(Engine::TweenId(text));
    // The killed pulse may have stopped at any size up to 1.1; without this reset the next pulse
    // would start from there.
    text->transform().SetLocalScale(Engine::Vector3::One());
    const bool ready = BrewReady();
    const bool matched = SelectionPotion() != nullptr;
    const bool shown = ready || matched;
    text->gameObject().SetActive(shown);
    if (Engine::Image* hand = tapTutorialHand.Get()) hand->gameObject().SetActive(shown);
    if (!shown) return;
    // A finished brew wins over a matching selection, in the same order in which OnTap handles
    // them.
    text->SetText(ready ? "Tap to collect" : "Tap fast to burn!");
    Engine::DOScale(text->transform(), 1.1f, 1.0f)
        .SetEase(Engine::Ease::InOutSine)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetId(Engine::TweenId(text));
}

void CauldronController::OnTap() {
    PotionSystem* potions = PotionSystem::Instance();
    PotionScreenController* screen = PotionScreenController::Instance();
    if (potions == nullptr || screen == nullptr) return;
    // Collecting comes first and returns, so this tap does not also count towards the next brew,
    // even if the selected ingredients match a potion.
    if (BrewReady()) {
        potions->CollectBrewingPotion();
        StopFire();
        screen->UpdatePotions();
        screen->UpdateSelectedIngredientUI();
        UpdateCauldronText();
        return;
    }
    const PotionData* potion = SelectionPotion();
    if (potion == nullptr) {
        Puff();
        return;
    }
    const float now = Engine::Time::time();
    // Zero in lastTapTime means no run is open. With a limit of 0.3 s and three taps required,
    // taps at 5.0, 5.2 and 5.4 count 1, 2, 3 and start the brew. Taps at 5.0, 5.2 and 5.6 leave a
    // gap of 0.4, so the last one counts as 1 again.
    if (lastTapTime <= 0 || now - lastTapTime > maxIntervalBetweenTaps) {
        lastTapTime = 0;
        tapIndex = 1;
    } else {
        ++tapIndex;
    }
    // The time is stored for unfinished runs; the tap that completes a run skips this branch and
    // clears both fields below.
    if (tapIndex < requiredTapCount) {
        Puff();
        lastTapTime = now;
        return;
    }
    // OnEnable is the other place that lights the fire and it does not run here, so the new brew
    // has to light it itself.
    StartFire();
    potions->BrewPotion(*potion);
    screen->ClearSelectedIngredient();
    // Clearing both values makes the next tap open a new run instead of continuing this one.
    lastTapTime = 0;
    tapIndex = 0;
}

void CauldronController::StartFire() {
    if (Engine::GameObject* flame = fire.Get()) flame->SetActive(true);
}

void CauldronController::StopFire() {
    if (Engine::GameObject* flame = fire.Get()) flame->SetActive(false);
}

// One puff takes 0.2 s up and 0.1 s down, so quick taps can land inside the previous one. Killing
// it and going back to scale 1 keeps repeated puffs from building on each other.
void CauldronController::Puff() {
    Engine::Transform* body = cauldronTransform.Get();
    if (body == nullptr) return;
    const Engine::TweenId id(body);
    Engine::DOTween::Kill(id);
    body->SetLocalScale(Engine::Vector3::One());
    Engine::DOTween::Sequence()
        .Append(Engine::DOScale(*body, 1.1f, 0.2f).SetEase(Engine::Ease::InOutSine))
        .Append(Engine::DOScale(*body, 1.0f, 0.1f).SetEase(Engine::Ease::InOutSine))
        .SetId(id);
}

void CauldronController::FlyIngredientToCauldron(IngredientSlotUI& slot) {
    auto* pool = Tovane::BaseServices::TovaneServices::PoolService();
    Engine::Transform* mouth = cauldronMouth.Get();
    if (pool == nullptr || mouth == nullptr || slot.IngredientData() == nullptr) return;
    Engine::GameObject* flying = pool->Spawn(ingredientFlyingParticleTemplate);
    if (flying == nullptr) return;
    flying->transform().SetParent(&transform(), false);
    // Being the last sibling puts the flying picture over the cauldron's other children.
    flying->transform().SetAsLastSibling();
    flying->transform().SetPosition(slot.transform().position());
    if (auto* image = flying->GetComponent<Engine::Image>()) image->SetSprite(slot.IngredientData()->Icon);
    Engine::GameObject* handed = flying;
    // The despawn hangs on OnKill, so a flight that is cut short also gives its object back. The
    // callback holds no pointer to this controller and asks for the pool again, so it can run
    // after the controller is gone.
    Engine::DOJump(flying->transform(), mouth->position(), 120, 1, 0.8f).SetEase(Engine::Ease::InOutSine).OnKill([handed] {
        if (auto* p = Tovane::BaseServices::TovaneServices::PoolService()) p->Despawn(handed);
    });
}

} // namespace Quellor::Game
