#include "tools/player/ScriptedPlayer.h"

#include <algorithm>
#include <string>
#include <optional>
#include <vector>

#include "BaseScripts/Runtime/LevelService/ILevelService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"

#include "engine/platform/LaunchOptions.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CombatManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/content/CampaignLevelData.h"
#include "game/content/CharacterData.h"
#include "game/content/ItemData.h"
#include "game/content/RoundData.h"
#include "game/content/ShopData.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/GameEconomyManager.h"
#include "game/expedition/GamePowerUpWindow.h"
#include "game/expedition/ItemSystem.h"
#include "game/progression/CharacterSystem.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/TestScene.h"

namespace TestSupport {

namespace {

using namespace Quellor::Game;

// What the hero shop can offer: the collection's heroes, or the level's starting heroes when the
// collection holds none; cheapest first, ties by id so the choice never depends on map order.
std::vector<const CharacterData*> HeroOffers(const CampaignLevelData* level) {
    std::vector<const CharacterData*> offers;
    if (CharacterSystem* collection = CharacterSystem::Instance())
        for (const std::string& id : collection->GetOwnedCharacterIds())
            if (const CharacterData* data = collection->GetCharacterDataById(id)) offers.push_back(data);
    if (offers.empty() && level != nullptr) offers = level->startingCharacters;
    std::sort(offers.begin(), offers.end(), [](const CharacterData* a, const CharacterData* b) {
        return a->gold != b->gold ? a->gold < b->gold : a->id < b->id;
    });
    return offers;
}

bool Suits(const ItemData& item, CharacterRole role) {
    return item.bestRole == role || std::find(item.otherRoles.begin(), item.otherRoles.end(), role) != item.otherRoles.end();
}

// The hero that should wear the item: one of its best role first, then one of its other roles.
CharacterBase* WearerFor(const ItemData& item, const std::vector<CharacterBase*>& heroes) {
    CharacterBase* fallback = nullptr;
    for (CharacterBase* hero : heroes) {
        if (!hero->CanAddItem() || hero->GetCharacterData() == nullptr) continue;
        const CharacterRole role = hero->GetCharacterData()->characterRole;
        if (role == item.bestRole) return hero;
        if (fallback == nullptr && Suits(item, role)) fallback = hero;
    }
    return fallback;
}

} // namespace

ScriptedPlayer::ScriptedPlayer(Engine::Application& application) : app(application) {}

bool ScriptedPlayer::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        app.Step();
    }
    return condition();
}

bool ScriptedPlayer::Open(const CampaignLevelData* level, int levelIndex) {
    GameScenes::RegisterAll();
    if (levelIndex > 0) {
        // The level service starts the first level itself; a later one is started through it from
        // a neutral scene, so that the run sees that level as the active one (its power-ups, its bots).
        const std::string startScene = Engine::LaunchOptions::startScene;
        Engine::LaunchOptions::startScene = TestScene::StageSceneName;
        Engine::SceneManager::LoadScene(GameScenes::BaseSceneIndex);
        const bool ready =
            StepUntil([] { return Engine::SceneManager::GetSceneByName(TestScene::StageSceneName) != nullptr; }, 600);
        Engine::LaunchOptions::startScene = startScene;
        auto* levels = Tovane::BaseServices::TovaneServices::LevelService();
        if (!ready || levels == nullptr) {
            stall = "the level service never became ready";
            return false;
        }
        levels->LoadLevel(levelIndex).Forget();
    } else {
        Engine::SceneManager::LoadScene(GameScenes::BaseSceneIndex);
    }
    if (!StepUntil([] { return ExpeditionManager::Instance() != nullptr; }, 600)) {
        stall = "the battle scene never opened";
        return false;
    }
    run = ExpeditionManager::Instance();
    // The run reads its level when it starts, a few frames after the scene opens.
    if (level != nullptr) run->levelData = level;
    started = 0;
    fights = 0;
    roundStarts = run->onRoundStart.Subscribe([this](int, const RoundData&) { ++started; });
    if (!StepUntil([this] { return started > 0; }, 120)) {
        stall = "the run's first round never started";
        return false;
    }
    return true;
}

bool ScriptedPlayer::IsOver() const { return run == nullptr || run->IsGameCompleted(); }

void ScriptedPlayer::Shop() {
    PickPowerUp();
    const RoundData& round = run->GetRoundData();
    // The scripted steps, then the step the shop shows after them (the free hero shop or none).
    for (int index = 0; index <= static_cast<int>(round.shopDatas.size()); ++index) {
        const ShopData step = round.GetShopData(index);
        if (step.shopType == ShopType::CharacterShop)
            BuyHeroes(step.isOneSelection);
        else if (step.shopType == ShopType::ItemShop)
            BuyItem(step);
    }
}

void ScriptedPlayer::PickPowerUp() {
    auto* windows = Tovane::BaseServices::TovaneServices::WindowService();
    Tovane::BaseServices::Windows::Window* open = nullptr;
    if (windows == nullptr || !windows->IsWindowOpen(GamePowerUpWindow::WindowId, open)) return;
    auto* window = dynamic_cast<GamePowerUpWindow*>(open);
    if (window == nullptr) return;
    Engine::Handle<GamePowerUpWindow> handle(window);
    // The cards come up a moment after the window opens; the player waits for them, as one would.
    if (!StepUntil([&] { return !handle || !handle->Cards().empty(); }, 120) || !handle) return;
    handle->Pick(0);
}

void ScriptedPlayer::BuyHeroes(bool oneSelection) {
    GameEconomyManager* economy = GameEconomyManager::Instance();
    GameCharacterManager* roster = GameCharacterManager::Instance();
    if (economy == nullptr || roster == nullptr) return;
    const std::vector<const CharacterData*> offers = HeroOffers(run->GetCurrentLevelData());
    if (offers.empty()) return;
    const CharacterData* cheapest = offers.front();
    // Bounded: a hero that costs nothing would otherwise be bought until the board is full anyway.
    for (int bought = 0; bought < 32 && economy->CanPayGold(cheapest->gold); ++bought) {
        if (roster->CreateCharacter(cheapest) == nullptr) break; // the board is full
        economy->SpendGold(cheapest->gold);
        MergeAll();
        if (oneSelection) break;
    }
}

void ScriptedPlayer::BuyItem(const ShopData& step) {
    ItemSystem* items = ItemSystem::Instance();
    GameEconomyManager* economy = GameEconomyManager::Instance();
    GameCharacterManager* roster = GameCharacterManager::Instance();
    if (items == nullptr || economy == nullptr || roster == nullptr || step.itemCount <= 0) return;
    const std::optional<std::vector<const ItemData*>> offer = items->GetRandomItem(step.itemCount);
    if (!offer) return;
    std::vector<const ItemData*> sorted = *offer;
    std::sort(sorted.begin(), sorted.end(), [](const ItemData* a, const ItemData* b) {
        return a->gold != b->gold ? a->gold < b->gold : a->id < b->id;
    });
    const std::vector<CharacterBase*> heroes = roster->LiveCharacters();
    for (const ItemData* item : sorted) {
        if (item == nullptr || !economy->CanPayGold(item->gold)) continue;
        if (CharacterBase* wearer = WearerFor(*item, heroes)) {
            economy->SpendGold(item->gold);
            wearer->AddItem(item);
            return; // one item per step, as the shop's item step sells
        }
    }
}

void ScriptedPlayer::MergeAll() {
    GameCharacterManager* roster = GameCharacterManager::Instance();
    for (std::vector<CharacterBase*> pair = roster->GetCharactersToMerge(); pair.size() == 2;
         pair = roster->GetCharactersToMerge())
        roster->MergeCharacters(*pair[0], *pair[1]);
}

bool ScriptedPlayer::FightAndContinue() {
    CombatManager* combat = CombatManager::Instance();
    if (run == nullptr || combat == nullptr || IsOver()) return false;
    const std::size_t before = combat->CombatResults().size();
    // The intro screen that the switch opens starts the fight when it ends.
    run->SwitchToCombat();
    if (!StepUntil([&] { return combat->CombatResults().size() > before && !combat->isCombat; }, FightFrameLimit)) {
        stall = "the fight of round " + std::to_string(run->round) + " never ended";
        return false;
    }
    ++fights;
    if (IsOver()) return false;
    const int before_starts = started;
    run->EndRound();
    if (!StepUntil([&] { return started > before_starts; }, 60)) {
        stall = "round " + std::to_string(run->round) + " never started after the end screen";
        return false;
    }
    return true;
}

bool ScriptedPlayer::PlayToEnd() {
    for (int round = 0; round < RoundLimit && run != nullptr; ++round) {
        Shop();
        if (!FightAndContinue()) return stall.empty();
    }
    if (stall.empty() && !IsOver()) stall = "the run was still going after " + std::to_string(RoundLimit) + " rounds";
    return stall.empty();
}

} // namespace TestSupport
