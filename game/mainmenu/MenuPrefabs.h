#pragma once
// The menu's templates: its windows (level-up, continue), the level-up
// window's slot, the run history's cards and the particle its fly-ins are made of.
namespace Quellor::Game {

struct MenuPrefabs {
    static constexpr const char* ParticleTemplate = "MenuParticle";
    static constexpr const char* LevelUpWindowTemplate = "LevelUpWindow";
    static constexpr const char* FeatureSlotTemplate = "LevelUpFeatureSlot";
    static constexpr const char* ContinueWindowTemplate = "ContinueGameWindow";
    static constexpr const char* HistoryCardTemplate = "ExpeditionHistoryCard";
    static constexpr const char* HistoryCharacterCardTemplate = "ExpeditionHistoryCharacterCard";

    static void RegisterAll();
};

} // namespace Quellor::Game
