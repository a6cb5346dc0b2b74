#include "tools/balance/FightTally.h"

#include <string>

#include "engine/core/Core.h"
#include "engine/platform/Files.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Paths.h"
#include "game/battle/CombatManager.h"
#include "game/scenes/FightScene.h"
#include "game/scenes/GameScenes.h"
#include "tools/player/HeadlessSession.h"

namespace BalanceTool {

namespace {

using Quellor::Game::FightScene;

bool StepUntil(Engine::Application& app, const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        app.Step();
    }
    return condition();
}

} // namespace

Engine::Json FightTally::Record(const std::string& characterId, int stars, int x, int z) {
    return {{"characterId", characterId}, {"starCount", stars}, {"coordinate", {{"x", x}, {"y", 0}, {"z", z}}}};
}

std::optional<bool> FightTally::PlayFight(std::uint64_t seed, const Engine::Json& teams) {
    TestSupport::HeadlessSession session(seed);
    Engine::Application& app = session.App();
    const std::string asset = Engine::Paths::Combine(Engine::Paths::PersistentDataPath(), "balance_fight.json");
    if (!Engine::Files::WriteAllBytesAtomic(asset, teams.dump())) return std::nullopt;
    Quellor::Game::GameScenes::RegisterAll();
    Engine::SceneManager::Register(FightScene::BuildIndex, FightScene::SceneName,
                                   [asset](Engine::Scene&) { FightScene::BuildFromAsset(asset); });
    const std::string startScene = Engine::LaunchOptions::startScene;
    Engine::LaunchOptions::startScene = FightScene::SceneName;
    Engine::SceneManager::LoadScene(Quellor::Game::GameScenes::BaseSceneIndex);
    const bool opened = StepUntil(
        app,
        [] {
            auto* scene = Engine::FindObjectOfType<FightScene>();
            return scene != nullptr && scene->PlacedPlayers() > 0;
        },
        600);
    Engine::LaunchOptions::startScene = startScene;
    if (!opened) return std::nullopt;
    FightScene* scene = Engine::FindObjectOfType<FightScene>();
    if (!StepUntil(
            app, [scene] { return scene->IsOver(); }, 60 * 300))
        return std::nullopt;
    if (!scene->combat || scene->combat->combatResults.empty()) return std::nullopt;
    return scene->combat->combatResults.back().hasWin;
}

} // namespace BalanceTool
