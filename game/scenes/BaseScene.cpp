#include "game/scenes/BaseScene.h"

#include "BaseScripts/Runtime/SceneService/SceneTransitionController.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/WindowCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/StatsSystem.h"
#include "game/content/ConfigDatabase.h"
#include "game/expedition/ItemSystem.h"
#include "game/mainmenu/MenuAssets.h"
#include "game/mainmenu/SettingsManager.h"
#include "game/online/AdSystem.h"
#include "game/online/AuthService.h"
#include "game/online/CloudManager.h"
#include "game/online/DatabaseService.h"
#include "game/online/LeaderboardSystem.h"
#include "game/online/PlayerDataService.h"
#include "game/progression/CharacterSystem.h"
#include "game/progression/ChestManager.h"
#include "game/progression/FeatureSystem.h"
#include "game/progression/NotificationSystem.h"
#include "game/progression/PlayerLevelSystem.h"
#include "game/progression/PotionSystem.h"
#include "game/progression/RewardSystem.h"
#include "game/scenes/GameLoader.h"

namespace Quellor::Game {

void BaseSceneStartLog::Start() { Engine::Log::Info("Base scene started"); }

namespace {

// A screen-space canvas of the game's portrait reference size, drawn above canvases of lower order.
Engine::GameObject& CreateCanvas(const std::string& name, int sortingOrder) {
    auto& go = Engine::GameObject::Create<Engine::RectTransform>(name);
    auto& canvas = go.AddComponent<Engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    go.AddComponent<Engine::CanvasScaler>().referenceResolution = {540.0f, 960.0f};
    return go;
}

// A black full-screen cover that the transition fader fades in and out.
void AddTransitionFader() {
    auto& canvas = CreateCanvas("TransitionCanvas", 1000);
    auto& cover = Engine::GameObject::Create<Engine::RectTransform>("TransitionImage", &canvas.transform());
    auto* rect = static_cast<Engine::RectTransform*>(&cover.transform());
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto& image = cover.AddComponent<Engine::Image>();
    image.SetColor(Engine::Color::Black());
    image.raycastTarget = false;
    auto& group = cover.AddComponent<Engine::CanvasGroup>();
    group.alpha = 0.0f;
    group.blocksRaycasts = false;
    canvas.AddComponent<Tovane::BaseServices::SceneServices::SceneTransitionController>().transitionImage = &group;
}

// The online services. The sign-in and profile services (created here, so before any start) must
// exist before the loader starts the first sign-in; the leagues keep the run's cups for the menu.
void AddOnlineServices(Engine::GameObject& systems) {
    systems.AddComponent<CloudManager>();
    systems.AddComponent<AuthService>();
    systems.AddComponent<DatabaseService>();
    systems.AddComponent<PlayerDataService>().PlayerIcons = &MenuAssets::Game().playerIcons;
    systems.AddComponent<LeaderboardSystem>().leaderboardData = LeaderboardData::LoadAsset();
    systems.AddComponent<AdSystem>();
    systems.AddComponent<GameLoader>();
}

// The game's persistent systems: the base scene is never unloaded, so the menu and battle scenes
// both reach them. Created after the locator, in the order their starts need.
void AddGameSystems(const ConfigDatabase& db) {
    auto& systems = Engine::GameObject::Create("GameSystems");
    systems.AddComponent<StatsSystem>().statsData = &db.GetStatsData();
    systems.AddComponent<PlayerLevelSystem>().playerLevelData = &db.GetPlayerLevelData();
    systems.AddComponent<FeatureSystem>().featureConfigs = db.GetFeatureConfigs();
    auto& characters = systems.AddComponent<CharacterSystem>();
    characters.characterDatas = &db.GetCharacterDatas();
    characters.wholeCharacterDatas = &db.GetWholeCharacterDatas();
    characters.startingCharacters = db.GetCharacterSystemConfig().startingCharacters;
    characters.cardsRequiredForLevel = db.GetCharacterSystemConfig().cardsRequiredForLevel;
    systems.AddComponent<ItemSystem>().ItemDatas = &db.GetItemDatas();
    auto& rewards = systems.AddComponent<RewardSystem>();
    rewards.rewardConfigs = &db.GetRewardConfigs();
    rewards.expeditionRewardDatas = &db.GetExpeditionRewardDatas();
    auto& chests = systems.AddComponent<ChestManager>();
    chests.maxChestCount = db.GetChestManagerConfig().maxChestCount;
    chests.chestRewardRanges = db.GetChestManagerConfig().chestRewardRanges;
    systems.AddComponent<PotionSystem>().RecipeData = &db.GetRecipeData();
    // Initialised by the game's start-up; chests, potions and the reminders schedule through it.
    systems.AddComponent<NotificationSystem>().dailyNotificationsConfig = &db.GetDailyNotificationsConfig();
    AddOnlineServices(systems);
}

} // namespace

void BuildBaseScene(Engine::Scene&) {
    const ConfigDatabase& db = ConfigDatabase::Game();
    // The level settings name campaign levels by id; they must be known before the locator starts.
    db.RegisterCampaignLevels();

    auto& root = Engine::GameObject::Create("Base");
    root.AddComponent<BaseSceneStartLog>();
    // The window service looks for this canvas when the locator builds it.
    CreateCanvas("WindowCanvas", 100).AddComponent<Tovane::BaseServices::Windows::WindowCanvas>();
    // The locator comes before the fader: the fader subscribes to its ready callback when created.
    Engine::GameObject::Create("TovaneServices").AddComponent<Tovane::BaseServices::TovaneServices>();
    AddTransitionFader();
    Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    AddGameSystems(db);
    // Its own object: a second manager destroys its object, which must not take other systems along.
    Engine::GameObject::Create("SettingsManager").AddComponent<SettingsManager>();
}

} // namespace Quellor::Game
