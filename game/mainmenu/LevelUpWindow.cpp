/*
 * Runs the level-up show as a chain of coroutines: Show starts SetUp, which awaits Animate, which
 * ends by awaiting CreateUnlockedFeatures; then the tap hint fades in. isAnimating stays true to
 * the end of that chain and makes Update ignore taps, and isClosing lets only the first tap after
 * it through. The window can be destroyed during a wait, so its coroutines hold a handle to it and
 * check that before touching members again. Animate switches the menu buttons off and Close brings
 * them back, so the two must stay paired.
 */
#include "game/mainmenu/LevelUpWindow.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "game/expedition/ItemSystem.h"
#include "game/menu/ButtonManager.h"
#include "game/progression/FeatureSystem.h"
#include "game/progression/PlayerLevelSystem.h"
#include "game/progression/PotionSystem.h"

namespace Quellor::Game {

namespace {

constexpr int SlotGapMilliseconds = 300;

int CurrentLevel() {
    const PlayerLevelSystem* levels = PlayerLevelSystem::Instance();
    return levels != nullptr ? levels->GetCurrentPlayerLevel() : 0;
}

// Shrinks the object from double size to its normal size; OutBack carries it a little past 1
// before it settles. The task ends with the tween, so callers can play one pop after another by
// awaiting each.
Engine::Task<void> PopIn(Engine::Transform& t, float duration) {
    t.SetLocalScale(Engine::Vector3::One() * 2.0f);
    auto tween = Engine::DOScale(t, 1.0f, duration).SetEase(Engine::Ease::OutBack).SetTarget(&t);
    auto done = tween.AwaitCompletion();
    co_await done;
}

// Not bound to the window: it is destroyed by then, and the buttons must still come back.
Engine::Task<void> EnableButtonsLater() {
    auto wait = Engine::Delay(500);
    co_await wait;
    ButtonManager::EnableAllButtons();
}

} // namespace

void LevelUpWindow::Start() { isAnimating = true; }

void LevelUpWindow::Show() {
    Window::Show();
    SetUp().Forget(*this);
}

Engine::Task<void> LevelUpWindow::SetUp() {
    const Engine::Handle<LevelUpWindow> self(this);
    try {
        auto animate = Animate();
        co_await animate;
    } catch (const Engine::OperationCanceledException&) {
        // Cancellation ends the sequence here. Any other failure is only logged, and the code goes
        // on to the tap hint so that the window can still be closed.
        throw;
    } catch (const std::exception& e) {
        Engine::Log::Error(e.what());
        Engine::Log::Error(std::string("HANDLED: LevelUpWindow.Setup: ") + e.what());
    }
    LevelUpWindow* window = self.Get();
    if (window == nullptr) co_return;
    if (Engine::Text* hint = window->tapToContinueText.Get()) {
        hint->gameObject().SetActive(true);
        Engine::Color c = hint->color();
        c.a = 0.0f;
        hint->SetColor(c);
        auto fade = Engine::DOFade(*hint, 1.0f, 0.8f).SetTarget(hint);
        auto faded = fade.AwaitCompletion();
        co_await faded;
    }
    // From here on Update accepts a tap. This line is also reached after a failed animation and
    // when there is no hint text.
    if (LevelUpWindow* w = self.Get()) w->isAnimating = false;
}

Engine::Task<void> LevelUpWindow::Animate() {
    const Engine::Handle<LevelUpWindow> self(this);
    ButtonManager::DisableAllButtons();
    // The parts are hidden before the first wait, so none of them shows ahead of its turn. The
    // casts give the different handle types one common base for the loop.
    for (Engine::Component* part :
         {static_cast<Engine::Component*>(levelTextGroup.Get()), static_cast<Engine::Component*>(levelUpText.Get()),
          static_cast<Engine::Component*>(tapToContinueText.Get()), static_cast<Engine::Component*>(featureSlotsGroup.Get())})
        if (part != nullptr) part->gameObject().SetActive(false);
    auto wait = Engine::Delay(250);
    co_await wait;
    if (!self) co_return;
    const int level = CurrentLevel();
    // The old level comes first: on reaching level 7 the group pops in with 6, the caption
    // follows, and then the number pops again as 7.
    if (Engine::Text* text = levelText.Get()) text->SetText(std::to_string(level - 1));
    if (Engine::CanvasGroup* group = levelTextGroup.Get()) {
        group->gameObject().SetActive(true);
        auto pop = PopIn(group->transform(), 0.5f);
        co_await pop;
        if (!self) co_return;
    }
    if (Engine::Text* caption = levelUpText.Get()) {
        caption->gameObject().SetActive(true);
        auto pop = PopIn(caption->transform(), 0.5f);
        co_await pop;
        if (!self) co_return;
    }
    if (Engine::Text* text = levelText.Get()) {
        text->SetText(std::to_string(level));
        auto pop = PopIn(text->transform(), 0.3f);
        co_await pop;
        if (!self) co_return;
    }
    float captionY = 0.0f;
    if (Engine::Text* caption = levelUpText.Get()) {
        Engine::RectTransform* rect = caption->rectTransform();
        // The caption rises by 50 while it fades, and its height is read again afterwards as the
        // resting place of the slots. From 100 it goes to 150, so the slots start at 100 and slide
        // up to 150. Without a caption captionY stays 0 and they move from -50 to 0.
        captionY = rect->anchoredPosition().y;
        Engine::DOAnchorPosY(*rect, captionY + 50.0f, 0.35f).SetEase(Engine::Ease::InOutSine).SetTarget(caption);
        auto fade = Engine::DOFade(*caption, 0.0f, 0.35f).SetEase(Engine::Ease::InOutSine).SetTarget(caption);
        auto faded = fade.AwaitCompletion();
        co_await faded;
        if (!self) co_return;
        captionY = caption->rectTransform()->anchoredPosition().y;
    }
    if (Engine::CanvasGroup* group = featureSlotsGroup.Get()) {
        group->gameObject().SetActive(true);
        group->alpha = 0.0f;
        Engine::DOFade(*group, 1.0f, 0.3f).SetEase(Engine::Ease::InOutSine).SetTarget(group);
        if (Engine::RectTransform* parent = featureSlotsParent.Get()) {
            const Engine::Vector2 at = parent->anchoredPosition();
            parent->SetAnchoredPosition({at.x, captionY - 50.0f});
            auto move = Engine::DOAnchorPosY(*parent, captionY, 0.4f).SetEase(Engine::Ease::InOutSine).SetTarget(parent);
            auto moved = move.AwaitCompletion();
            co_await moved;
            if (!self) co_return;
        }
    }
    auto features = CreateUnlockedFeatures();
    co_await features;
}

// Goes through recipes, items and features in that order and shows those whose unlock level equals
// the current level, not those below it. The gap follows the last slot too: two recipes and one
// item hold the hint back for 900 ms. The lists are walked across these waits, so they must not
// change while the window plays.
Engine::Task<void> LevelUpWindow::CreateUnlockedFeatures() {
    const Engine::Handle<LevelUpWindow> self(this);
    const int level = CurrentLevel();
    if (const PotionSystem* potions = PotionSystem::Instance(); potions != nullptr && potions->RecipeData != nullptr)
        for (const auto& entry : potions->RecipeData->PotionUnlockLevels) {
            if (entry.UnlockLevel != level || entry.Potion == nullptr) continue;
            CreateFeatureSlot(entry.Potion->Icon, entry.Potion->PotionName, FeatureSlot::FeatureType::Potion);
            auto gap = Engine::Delay(SlotGapMilliseconds);
            co_await gap;
            if (!self) co_return;
        }
    if (const ItemSystem* items = ItemSystem::Instance(); items != nullptr && items->ItemDatas != nullptr)
        for (const auto& entry : items->ItemDatas->UnlockLevels) {
            if (entry.UnlockLevel != level || entry.Item == nullptr) continue;
            CreateFeatureSlot(entry.Item->icon, entry.Item->name, FeatureSlot::FeatureType::Item);
            auto gap = Engine::Delay(SlotGapMilliseconds);
            co_await gap;
            if (!self) co_return;
        }
    if (const FeatureSystem* features = FeatureSystem::Instance())
        for (const FeatureConfig* config : features->FeatureConfigs()) {
            if (config == nullptr || config->requiredLevel != level) continue;
            CreateFeatureSlot(config->featureIcon, config->featureName, FeatureSlot::FeatureType::Feature);
            auto gap = Engine::Delay(SlotGapMilliseconds);
            co_await gap;
            if (!self) co_return;
        }
}

FeatureSlot* LevelUpWindow::CreateFeatureSlot(const std::string& sprite, const std::string& text,
                                              FeatureSlot::FeatureType featureType) {
    // Both throws end the listing and surface in SetUp, which logs them and still shows the hint.
    if (!featureSlot) throw std::runtime_error("the level-up window has no feature slot template");
    FeatureSlot* slot = featureSlot->Instantiate(featureSlotsParent.Get()).GetComponent<FeatureSlot>();
    if (slot == nullptr) throw std::runtime_error("the feature slot template has no FeatureSlot");
    slot->Setup(sprite, text, featureType);
    slot->Animate();
    featureSlots.emplace_back(slot);
    return slot;
}

void LevelUpWindow::Update() {
    if (isClosing || isAnimating) return;
    bool tapped = Engine::Input::GetMouseButtonDown(0);
    // A touch counts in any phase as long as its finger id is 0, the mouse button only in the
    // frame it goes down.
    for (int i = 0; !tapped && i < Engine::Input::touchCount(); ++i) tapped = Engine::Input::GetTouch(i).fingerId == 0;
    if (!tapped) return;
    // Set before Close, so that later frames don't close the window again while it is still going
    // away.
    isClosing = true;
    Close();
}

void LevelUpWindow::Close() {
    Window::Close();
    EnableButtonsLater().Forget();
}

} // namespace Quellor::Game
