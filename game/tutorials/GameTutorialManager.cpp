/*
 * A repeating check picks one tutorial at a time and starts it, and the tutorial reports its end
 * to OnTutorialCompleted, which saves its id and frees the slot. The work is done on clones of the
 * assets, so the shared assets take on no state from a run. activeTutorial is a raw pointer into
 * copyGameTutorials and doubles as the lock: while it is set, each check returns early. The
 * completed ids are read from the save again whenever a candidate is sought.
 */
#include "game/tutorials/GameTutorialManager.h"

#include <algorithm>
#include <exception>

#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/core/Log.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/online/QuellorAnalytics.h"
#include "game/tutorials/BaseGameTutorial.h"
#include "game/tutorials/GameTutorialManagerEntity.h"
#include "game/tutorials/VideoTutorialWindow.h"

namespace Quellor::Game {

using Tovane::BaseServices::TovaneServices;

void GameTutorialManager::Start() {
    SingletonComponent::Start();
    if (auto* save = TovaneServices::SaveService())
        save->CreateTypeData<GameTutorialManagerEntity>(GameTutorialManagerEntity::Key);
    copyGameTutorials.clear();
    for (const auto& tutorial : gameTutorials)
        if (tutorial) copyGameTutorials.push_back(tutorial->Clone());
    // Registered before the timer that refers to it by name; the two strings have to stay equal.
    RegisterInvokable("CheckAndStartTutorials", [this] { CheckAndStartTutorials(); });
    InvokeRepeating("CheckAndStartTutorials", CheckSeconds, CheckSeconds);
}

void GameTutorialManager::OnDestroy() {
    // The copies go with the manager, and with them what they listen to.
    activeTutorial = nullptr;
    // Cleared after activeTutorial, so that pointer never refers to a destroyed copy.
    copyGameTutorials.clear();
    SingletonComponent::OnDestroy();
}

void GameTutorialManager::CheckAndStartTutorials() {
    const ExpeditionManager* expedition = ExpeditionManager::Instance();
    if (expedition == nullptr || expedition->CurrentState != ExpeditionState::Shop || activeTutorial != nullptr) return;
    // The first battle's video tutorial covers the shop; a tutorial started under it would hide
    // the screens and talk where nobody can see it.
    if (IsVideoTutorialOpen()) return;
    // Without a save service or a stored entity this list stays empty, and a tutorial completed
    // earlier can be chosen again.
    std::vector<std::string> completed;
    if (auto* save = TovaneServices::SaveService())
        if (auto entity = save->GetTypeData<GameTutorialManagerEntity>()) completed = entity->completedTutorials;
    BaseGameTutorial* candidate = nullptr;
    for (const auto& copy : copyGameTutorials) {
        if (!copy->CanStartTutorial() || copy->IsTutorialActive()) continue;
        if (std::find(completed.begin(), completed.end(), copy->TutorialId) != completed.end()) continue;
        // The strict comparison keeps the earlier entry on a tie: with indexes 3, 1, 1 the second
        // entry wins, not the third.
        if (candidate == nullptr || copy->TutorialIndex < candidate->TutorialIndex) candidate = copy.get();
    }
    if (candidate == nullptr) return;
    // Set before StartTutorial because OnTutorialCompleted accepts the active tutorial alone; one
    // that completes during its own start would be turned away if this came later.
    activeTutorial = candidate;
    try {
        candidate->StartTutorial();
    } catch (const std::exception& e) {
        // A tutorial that fails to start must not keep every other one waiting for the session.
        Engine::Log::Error("Tutorial " + candidate->TutorialId + " failed to start: " + e.what());
        if (activeTutorial == candidate) activeTutorial = nullptr;
        return;
    }
    QuellorAnalytics::SendTutorialStartedEvent(candidate->TutorialId);
}

bool GameTutorialManager::IsVideoTutorialOpen() {
    auto* windows = TovaneServices::WindowService();
    Tovane::BaseServices::Windows::Window* open = nullptr;
    // With no window service the answer is false, so tutorials are not held back.
    return windows != nullptr && windows->IsWindowOpen(VideoTutorialWindow::VideoTutorialWindowId, open);
}

void GameTutorialManager::OnTutorialCompleted(BaseGameTutorial* tutorial) {
    // A second report from the same tutorial ends here too, since the first one cleared
    // activeTutorial; its id is therefore not added twice.
    if (tutorial == nullptr || tutorial != activeTutorial) {
        Engine::Log::Warning("Received completion for a tutorial that is not active: " +
                             (tutorial != nullptr ? tutorial->TutorialId : std::string()));
        return;
    }
    QuellorAnalytics::SendTutorialCompletedEvent(tutorial->TutorialId);
    if (auto* save = TovaneServices::SaveService())
        if (auto entity = save->GetTypeData<GameTutorialManagerEntity>()) {
            entity->completedTutorials.push_back(tutorial->TutorialId);
            save->SetTypeData(entity);
        }
    // Only the pointer is cleared. The copy stays in copyGameTutorials, so the tutorial that may
    // be making this call still exists when it returns.
    activeTutorial = nullptr;
}

} // namespace Quellor::Game
