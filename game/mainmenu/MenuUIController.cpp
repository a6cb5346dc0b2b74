/*
 * Opens the menu and keeps its screens in order. Start installs the handler behind the shared
 * screen switch and launches the arrival sequence, which waits a few frames, flies the cups and
 * then pays the run's rewards. The gold and experience fly-ins first lower the displayed amount
 * and let the arriving particles add it back, so the bars count up to their value. Screen switches
 * run as coroutines beside this, with isSwitching admitting one at a time and currentScreenData
 * naming the screen to fade out. Callbacks that land later go through handles or fetch the service
 * again, because their targets may be gone by then.
 */
#include "game/mainmenu/MenuUIController.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <stdexcept>

#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/UIAnimationService/IUIAnimationService.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/core/Core.h"
#include "engine/core/ProviderSlot.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/WhenAll.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/mainmenu/BaseScreen.h"
#include "game/mainmenu/CurrencyBar.h"
#include "game/mainmenu/LeagueTabButton.h"
#include "game/mainmenu/PlayerLevelBar.h"
#include "game/menu/ButtonManager.h"
#include "game/online/LeaderboardSystem.h"
#include "game/progression/ChestManager.h"
#include "game/mainmenu/MenuScreenSwitch.h"
#include "game/progression/IChestCardRow.h"
#include "game/progression/PlayerLevelSystem.h"
#include "game/progression/RewardSystem.h"

namespace Quellor::Game {

namespace {

using Tovane::BaseServices::TovaneServices;

constexpr int ArrivalFrames = 10;
constexpr int RewardsWaitMilliseconds = 1000;
// Experience carried by one particle. The division's remainder is added when the burst completes:
// 10 experience makes 2 particles of 4 and a remainder of 2.
constexpr int ExpPerParticle = 4;

// The canvas of the window service, as the parent for flying particles. Null when the service, or
// its canvas, is missing; the fly-ins pass that on unchecked.
Engine::RectTransform* ParticleParent() {
    auto* windows = TovaneServices::WindowService();
    Engine::Canvas* canvas = windows != nullptr ? windows->Canvas() : nullptr;
    return canvas != nullptr ? Engine::RectTransform::Of(canvas->gameObject()) : nullptr;
}

// Throws instead of returning null, so a fly-in can use the result directly; Guarded turns the
// exception into a logged failure of that one step.
Tovane::BaseServices::UIAnimator::IUIAnimationService& Animations() {
    auto* animations = TovaneServices::UIAnimationService();
    if (animations == nullptr) throw std::runtime_error("there is no UI animation service");
    return *animations;
}

Tovane::BaseServices::CurrencyServices::ICurrencyService& Currencies() {
    auto* currencies = TovaneServices::CurrencyService();
    if (currencies == nullptr) throw std::runtime_error("there is no currency service");
    return *currencies;
}

// The first entry with this id, or null. Later duplicates are not added up, and the pointer
// reaches into the given vector, so it is good only while that vector lives unchanged.
const RewardData* FirstReward(const std::vector<RewardData>& rewards, const char* id) {
    auto found = std::find_if(rewards.begin(), rewards.end(), [id](const RewardData& r) { return r.RewardId == id; });
    return found != rewards.end() ? &*found : nullptr;
}

// One step of the reward fly-ins: a failure is logged and the next step still runs.
bool Guarded(const std::function<void()>& step) {
    // Exceptions derived from std::exception stop here; the returned bool lets PayRewards remember
    // that something failed while it goes on with the remaining steps.
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Info(std::string("Error while processing rewards: ") + e.what());
        return false;
    }
}

} // namespace

void MenuUIController::Start() {
    // The hero, chest and store screens ask for their screen changes through one switch.
    const Engine::Handle<MenuUIController> self(this);
    // The cast needs both ScreenType and MenuScreenSwitch::Screen to keep the same numbers, for
    // example Store as 4 in each. The handle makes a request that arrives after the controller is
    // gone do nothing.
    MenuScreenSwitch::SetHandler([self](MenuScreenSwitch::Screen screen) {
        if (MenuUIController* menu = self.Get()) menu->SwitchScreen(static_cast<ScreenType>(screen)).Forget(*menu);
    });
    StartSequence().Forget(*this);
}

// From here on a screen request finds no handler and is only logged.
void MenuUIController::OnDestroy() { MenuScreenSwitch::SetHandler({}); }

// With duplicate types the first entry wins. The result points into `screens`, so any change to
// that vector can invalidate it.
const MenuUIController::ScreenData* MenuUIController::FindScreenData(ScreenType type) const {
    auto found = std::find_if(screens.begin(), screens.end(), [type](const ScreenData& s) { return s.ScreenType == type; });
    return found != screens.end() ? &*found : nullptr;
}

// Null also when the entry is listed but its screen object no longer exists.
BaseScreen* MenuUIController::GetScreen(ScreenType type) const {
    const ScreenData* data = FindScreenData(type);
    return data != nullptr ? data->Screen.Get() : nullptr;
}

Engine::Task<void> MenuUIController::SwitchScreen(ScreenType type) {
    // A request during a running switch is dropped, not queued, so the caller has to ask again if
    // it still wants the change.
    if (isSwitching) co_return;
    if (currentScreenData && currentScreenData->ScreenType == type) co_return;
    const ScreenData* target = FindScreenData(type);
    if (target == nullptr || !target->Screen) {
        Engine::Log::Info("Error switching screen: no screen of type " + std::to_string(static_cast<int>(type)) + " is listed");
        co_return;
    }
    // Set before the wait below, so that a request arriving during the fades is already turned
    // away.
    isSwitching = true;
    const Engine::Handle<MenuUIController> self(this);
    // The flag is cleared however the switch ends: completed, failed or torn down with its owner.
    struct ClearSwitching {
        // A handle and not a plain pointer, because this destructor can run while the coroutine is
        // torn down after its controller.
        Engine::Handle<MenuUIController> owner;
        ~ClearSwitching() {
            if (MenuUIController* controller = owner.Get()) controller->isSwitching = false;
        }
    } clear{self};
    auto guarded = SwitchScreenGuarded(type, *target);
    co_await guarded;
}

Engine::Task<void> MenuUIController::SwitchScreenGuarded(ScreenType type, const ScreenData& targetEntry) {
    // Copied because the reference points into `screens`, which listeners or other code could
    // change before the fades end.
    const ScreenData target = targetEntry;
    const Engine::Handle<MenuUIController> self(this);
    try {
        BeforeScreenChanged.Raise(type);
        // Fade-out and fade-in are collected and awaited together, so they overlap. With no
        // current screen, or one that no longer exists, the list holds just the fade-in.
        std::vector<Engine::Task<void>> fades;
        if (currentScreenData)
            if (BaseScreen* current = currentScreenData->Screen.Get()) fades.push_back(current->FadeOut());
        if (BaseScreen* next = target.Screen.Get()) fades.push_back(next->FadeIn());
        auto all = Engine::WhenAll(std::move(fades));
        co_await all;
        MenuUIController* controller = self.Get();
        if (controller == nullptr) co_return;
        // Listeners run before currentScreenData moves on: CurrentScreenData() still gives them
        // the old screen, and a SwitchScreen call from one of them is ignored because isSwitching
        // is still set.
        controller->AfterScreenChanged.Raise(type);
        controller->currentScreenData = target;
    } catch (const Engine::OperationCanceledException&) {
        // Cancellation is passed on to the awaiting coroutine and not logged as a failed switch.
        // This handler has to stand before the general one, as the first match is taken.
        throw;
    } catch (const std::exception& e) {
        Engine::Log::Info(std::string("Error switching screen: ") + e.what());
    }
}

void MenuUIController::RaisePopupTurn() { OnPopupTurn.Raise(); }

Engine::Task<void> MenuUIController::StartSequence() {
    // The starting screen counts as shown without a fade or an event. If it is not listed, the
    // current screen stays empty and the first switch only fades in.
    if (const ScreenData* starting = FindScreenData(startingScreen)) currentScreenData = *starting;
    auto settle = Engine::DelayFrame(ArrivalFrames);
    co_await settle;
    // The cup flight is not awaited and its failure does not hold back the popup turn.
    // CollectedCup is cleared only when the flight completes, so after a failure the cups are
    // still there for another visit.
    if (LeaderboardSystem* leagues = LeaderboardSystem::Instance(); leagues != nullptr && leagues->CollectedCup >= 1) {
        const int cups = leagues->CollectedCup;
        Guarded([&] { FlyCups(cups); });
    }
    RewardSystem* rewardSystem = RewardSystem::Instance();
    // A null list means there is nothing to pay, so the popup turn comes at once. A list that
    // exists but is empty still goes through PayRewards with its wait.
    if (rewardSystem == nullptr || rewardSystem->CollectedExpeditionRewardDatas() == nullptr) {
        RaisePopupTurn();
        co_return;
    }
    auto pay = PayRewards();
    co_await pay;
}

// Expects a RewardSystem instance, which StartSequence has just checked. Gold and experience start
// together, chests follow after the wait, and then the list is emptied.
Engine::Task<void> MenuUIController::PayRewards() {
    const Engine::Handle<MenuUIController> self(this);
    ButtonManager::DisableAllButtons();
    // The buttons come back however the payout ends, even when the menu is torn down meanwhile.
    struct EnableButtons {
        ~EnableButtons() { ButtonManager::EnableAllButtons(); }
    } enable;
    bool failed = false;
    int expCount = 0;
    bool hasChest = false;
    if (std::vector<RewardData>* rewards = RewardSystem::Instance()->CollectedExpeditionRewardDatas()) {
        // Read before the flights start: a flight's callbacks may run before the list is emptied.
        const std::vector<RewardData> paid = *rewards;
        if (const RewardData* gold = FirstReward(paid, "gold"); gold != nullptr && gold->Count >= 1)
            failed |= !Guarded([&] { FlyGold(gold->Count); });
        // Kept even if the flight below fails, because the last check uses it to leave the popup
        // turn to the experience fly-in.
        if (const RewardData* exp = FirstReward(paid, "exp")) expCount = exp->Count;
        if (expCount >= 1) failed |= !Guarded([&] { FlyExperience(expCount); });
        // Any id that contains "chest" counts, wherever the word stands in it.
        hasChest = std::any_of(paid.begin(), paid.end(),
                               [](const RewardData& r) { return r.RewardId.find("chest") != std::string::npos; });
    }
    // A fixed pause, not a wait for the flights to finish: a long burst may still be running when
    // the chests start and the buttons return.
    auto wait = Engine::Delay(RewardsWaitMilliseconds);
    co_await wait;
    MenuUIController* controller = self.Get();
    if (controller == nullptr) co_return;
    if (hasChest) failed |= !Guarded([&] { controller->FlyChest(); });
    // Emptied even after a failed step, so the same rewards are not paid again the next time the
    // menu opens.
    if (RewardSystem* rewardSystem = RewardSystem::Instance())
        if (std::vector<RewardData>* rewards = rewardSystem->CollectedExpeditionRewardDatas()) rewards->clear();
    // With an experience fly-in the popup waits for its end; a visit with a failure offers none.
    if (!failed && expCount < 1) controller->RaisePopupTurn();
}

// Launches one particle per gold. With 5 gold the displayed value drops by 5 and each arriving
// coin adds 1, which brings it back to where it was.
void MenuUIController::FlyGold(int gold) {
    auto& currencies = Currencies();
    const auto config = currencies.GetCurrencyConfig("gold");
    if (!config) throw std::runtime_error("there is no currency config of gold");
    CurrencyBar* bar = nullptr;
    for (CurrencyBar* candidate : Engine::FindObjectsOfType<CurrencyBar>())
        if (candidate->enabled() && candidate->gameObject().activeInHierarchy() &&
            candidate->CurrencyName() == config->currencyId) {
            bar = candidate;
            break;
        }
    // Found before the displayed value drops: without a bar the coins would never add it back.
    if (bar == nullptr) throw std::runtime_error("there is no active gold bar");
    Engine::Transform* start = playButton.Get();
    if (start == nullptr) throw std::runtime_error("there is no play button to fly from");
    // Remembered before Show, so that the completion hides the bar again only if it was hidden to
    // begin with.
    const bool wasHidden = bar->IsCurrentlyHidden();
    if (wasHidden) bar->Show();
    const std::string id = config->currencyId;
    currencies.AddFakeCurrency(id, static_cast<float>(-gold));
    const Engine::Handle<CurrencyBar> barHandle(bar);
    Animations().AddNewDestinationAction(
        start->position(), bar->transform().position(), config->currencySprite, ParticleParent(), gold, std::nullopt,
        particleTemplate, {},
        [id, barHandle] {
            if (auto* service = TovaneServices::CurrencyService()) service->AddFakeCurrency(id, 1.0f);
            if (CurrencyBar* b = barHandle.Get()) b->Jump();
        },
        [wasHidden, barHandle] {
            if (CurrencyBar* b = barHandle.Get(); b != nullptr && wasHidden) b->Hide();
        });
}

// Launches one particle per ExpPerParticle and gives the popup turn when the last of the
// experience has landed without a level-up.
void MenuUIController::FlyExperience(int exp) {
    PlayerLevelBar* bar = Engine::FindObjectOfType<PlayerLevelBar>();
    auto& currencies = Currencies();
    const auto config = currencies.GetCurrencyConfig(PlayerLevelSystem::ExpCurrencyId);
    // Both are found before the displayed experience drops, so a failure leaves it as it was.
    if (bar == nullptr) throw std::runtime_error("there is no player level bar");
    if (!config) throw std::runtime_error("there is no currency config of exp");
    Engine::Transform* start = playButton.Get();
    if (start == nullptr) throw std::runtime_error("there is no play button to fly from");
    const std::string id = config->currencyId;
    const int remainder = exp % ExpPerParticle;
    const int particles = exp / ExpPerParticle;
    const Engine::Handle<MenuUIController> self(this);
    // Shared by the burst and the case without particles. The remainder is added before the level
    // check, and a level-up withholds the popup turn; with no level system the turn is given.
    auto completed = [id, remainder, self] {
        if (auto* service = TovaneServices::CurrencyService()) service->AddFakeCurrency(id, static_cast<float>(remainder));
        PlayerLevelSystem* levels = PlayerLevelSystem::Instance();
        const bool leveledUp = levels != nullptr && levels->CheckIsLeveledUp();
        if (!leveledUp)
            if (MenuUIController* controller = self.Get()) controller->RaisePopupTurn();
    };
    // Lowered before the branch below because both paths add it back. For 3 experience there are 0
    // particles and a remainder of 3, so the display goes down by 3 and up by 3 at once.
    currencies.AddFakeCurrency(id, static_cast<float>(-exp));
    // Too little experience for one particle: no burst would ever complete, so it lands at once.
    if (particles == 0) {
        completed();
        return;
    }
    const Engine::Handle<PlayerLevelBar> barHandle(bar);
    Animations().AddNewDestinationAction(
        start->position(), bar->transform().position(), config->currencySprite, ParticleParent(), particles,
        config->destinationActionData, config->currencyUIPrefab ? config->currencyUIPrefab : particleTemplate, {},
        [id, barHandle] {
            if (auto* service = TovaneServices::CurrencyService())
                service->AddFakeCurrency(id, static_cast<float>(ExpPerParticle));
            if (PlayerLevelBar* b = barHandle.Get()) b->Jump();
        },
        completed);
}

void MenuUIController::FlyCups(int cup) {
    LeagueTabButton* button = Engine::FindObjectOfType<LeagueTabButton>();
    if (button == nullptr) throw std::runtime_error("there is no league button");
    Engine::Transform* start = playButton.Get();
    if (start == nullptr) throw std::runtime_error("there is no play button to fly from");
    // The cups borrow the flight style of the experience currency. Without the service or its
    // config the style stays empty and the cups still fly.
    std::optional<Tovane::BaseServices::UIAnimator::DestinationActionData> style;
    if (auto* currencies = TovaneServices::CurrencyService())
        if (const auto exp = currencies->GetCurrencyConfig(PlayerLevelSystem::ExpCurrencyId)) style = exp->destinationActionData;
    const Engine::Handle<LeagueTabButton> target(button);
    Animations().AddNewDestinationAction(
        start->position(), button->transform().position(), leaderboardCupSprite, ParticleParent(), cup, style, particleTemplate,
        {},
        [target] {
            if (LeagueTabButton* b = target.Get()) b->Animate(-1);
        },
        [target] {
            // Cleared before UpdateCup, so the button refreshes when no collected cups are pending
            // any more.
            if (LeaderboardSystem* leagues = LeaderboardSystem::Instance()) leagues->CollectedCup = 0;
            if (LeagueTabButton* b = target.Get()) b->UpdateCup(false);
        });
}

void MenuUIController::FlyChest() {
    IChestCardRow* row = Engine::ProviderSlot<IChestCardRow>::Get();
    // Logged and left without an exception, so a menu without a chest row does not count as a
    // failed payout and can still offer its popup.
    if (row == nullptr) {
        Engine::Log::Error("ChestCardsController not found in the scene.");
        return;
    }
    ChestManager* chests = ChestManager::Instance();
    RewardSystem* rewards = RewardSystem::Instance();
    Engine::Transform* start = playButton.Get();
    if (chests == nullptr || start == nullptr) return;
    // The ids are copied first because each completion removes its id from the manager's waiting
    // collection, which must not change while it is being walked.
    std::vector<std::string> waiting;
    for (const auto& [id, unused] : chests->WaitingChestAnimations()) waiting.push_back(id);
    if (waiting.empty()) return;
    std::vector<ChestData> datas = chests->GetChestDatas();
    for (const std::string& id : waiting) {
        Engine::Transform* card = row->FindChestCard(id);
        // A chest without a card is passed over and stays waiting, since only a completed flight
        // removes it.
        if (card == nullptr) continue;
        auto chest = std::find_if(datas.begin(), datas.end(), [&](const ChestData& c) { return c.id == id; });
        // Stays empty when the chest or its reward config is not found; the particle is launched
        // all the same.
        std::string sprite;
        if (chest != datas.end() && rewards != nullptr)
            if (const RewardConfig* config = rewards->GetRewardConfigById(chest->chestId)) sprite = config->Icon;
        Animations().AddNewDestinationAction(start->position(), card->position(), sprite, ParticleParent(), 1,
                                             chestDestinationActionData, particleTemplate, {}, {}, [id] {
                                                 if (ChestManager* manager = ChestManager::Instance())
                                                     manager->RemoveWaitingForAnimation(id);
                                                 if (IChestCardRow* r = Engine::ProviderSlot<IChestCardRow>::Get())
                                                     r->AnimateChestFlyToSlot(id);
                                             });
    }
}

} // namespace Quellor::Game
