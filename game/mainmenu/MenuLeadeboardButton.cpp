/*
 * Fills the card in an asynchronous load that can be started over at any moment. Start, the
 * profile events and UpdateFeatureState go through Init, which cancels the previous load's token
 * and gives the new load its own. InitAsync first puts the card into its loading state, then ends
 * it with the player's row or with a text saying why there is none. Only the newest load may write
 * to the card after the wait, and the token decides which that is.
 */
#include "game/mainmenu/MenuLeadeboardButton.h"

#include <exception>

#include "BaseScripts/Runtime/LevelService/ILevelService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/mainmenu/LeaguePlayerUIItem.h"
#include "game/online/LeaderboardSystem.h"
#include "game/online/PlayerDataService.h"

namespace Quellor::Game {

namespace {

void SetShown(Engine::Component* component, bool shown) {
    if (component != nullptr) component->gameObject().SetActive(shown);
}

} // namespace

void MenuLeadeboardButton::OnDestroy() {
    LeagueTabButton::OnDestroy();
    // The subscriptions go first, so no profile event can start another load; the cancel then
    // keeps a waiting one from touching the destroyed button.
    fetchedInit = {};
    updatedInit = {};
    if (initCancellation) initCancellation->Cancel();
}

void MenuLeadeboardButton::Start() {
    LeagueTabButton::Start();
    if (PlayerDataService* profiles = PlayerDataService::Instance()) {
        fetchedInit = profiles->OnPlayerDataFetched.Subscribe([this](const PlayerData&) { Init(); });
        updatedInit = profiles->OnPlayerDataUpdated.Subscribe([this](const PlayerData&) { Init(); });
    }
    Init();
}

void MenuLeadeboardButton::UpdateFeatureState() {
    LeagueTabButton::UpdateFeatureState();
    Init();
}

void MenuLeadeboardButton::Init() {
    if (initCancellation) initCancellation->Cancel();
    initCancellation = std::make_unique<Engine::CancellationTokenSource>();
    InitAsync(initCancellation->Token()).Forget(*this);
}

Engine::Task<void> MenuLeadeboardButton::InitAsync(Engine::CancellationToken token) {
    try {
        // A tab without a feature is never locked.
        const bool unlocked = featureConfig == nullptr || IsUnlocked();
        SetShown(leaguePlayerUI.Get(), false);
        SetShown(loadFailText.Get(), false);
        SetShown(arenaIcon.Get(), false);
        if (Engine::GameObject* loader = animatedLoader.Get()) loader->SetActive(true);
        const PlayerDataService* profiles = PlayerDataService::Instance();
        LeaderboardSystem* leagues = LeaderboardSystem::Instance();
        // The loader stays on here until a later Init, such as the one on the next profile event.
        if (profiles == nullptr || profiles->PlayerData() == nullptr || leagues == nullptr) co_return;
        if (const LeaderboardLeagueConfig* league = leagues->GetCurrentLeague()) {
            if (Engine::Image* icon = arenaIcon.Get(); icon != nullptr && !league->arenaData.arenaIcon.empty()) {
                icon->SetSprite(league->arenaData.arenaIcon);
                icon->gameObject().SetActive(true);
            }
            // A locked feature replaces the league's name but keeps its icon.
            if (Engine::Text* text = leagueText.Get()) text->SetText(unlocked ? league->leagueName : "Training Grounds");
        }
        std::optional<std::vector<PlayerData>> players;
        // A locked tab doesn't ask for the board, so players stays without a value and the code
        // falls through to the level text at the end.
        if (unlocked) {
            // This is the load's only wait, and the profile may change during it, which is why it
            // is fetched again below.
            players = co_await leagues->GetLeaguePlayers();
            // Destroyed or superseded while the board loaded: a newer load owns the card.
            if (token.IsCancellationRequested()) co_return;
        }
        if (Engine::GameObject* loader = animatedLoader.Get()) loader->SetActive(false);
        Engine::Text* fail = loadFailText.Get();
        if (players) {
            const PlayerData* profile = profiles->PlayerData();
            // The board's order is taken as the ranking: a player found at index 4 is shown as
            // rank 5.
            for (std::size_t i = 0; i < players->size(); ++i) {
                if (profile == nullptr || (*players)[i].PlayerId != profile->PlayerId) continue;
                if (Game::LeaguePlayerUIItem* row = leaguePlayerUI.Get()) {
                    row->gameObject().SetActive(true);
                    row->Init(static_cast<int>(i) + 1, (*players)[i]);
                }
                co_return;
            }
            // A board that loaded without the player, an empty one included, ends here; one that
            // gave no value goes on to the texts below.
            if (fail != nullptr) {
                fail->gameObject().SetActive(true);
                fail->SetText("Cant find your player");
            }
            co_return;
        }
        if (fail == nullptr) co_return;
        fail->gameObject().SetActive(true);
        if (unlocked) {
            fail->SetText("No players found");
        } else {
            auto* levels = Tovane::BaseServices::TovaneServices::LevelService();
            const int level = levels != nullptr ? levels->GetCurrentLevelIndex() : 0;
            fail->SetText("Reach Level 3 to Complete Training Grounds (" + std::to_string(level) + " / 5)");
        }
    } catch (const Engine::OperationCanceledException&) {
        // Passed on so that a cancelled load isn't logged as an error.
        throw;
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("HANDLED: Error menu leaderboard: ") + e.what());
    }
}

} // namespace Quellor::Game
