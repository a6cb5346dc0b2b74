#pragma once
// The player level, derived from the displayed "exp" balance through the level curve, and the
// level the player last saw, kept in memory only. When the menu's experience fly-in ends,
// CheckIsLeveledUp celebrates a rise: OnLevelUp, the "level-up" sound and the level-up window.
// The instance is set when the component starts.
#include "BaseScripts/Runtime/WindowService/Window.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SingletonComponent.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "game/content/PlayerLevelData.h"

namespace Quellor::Game {

class PlayerLevelSystem : public Engine::SingletonComponent<PlayerLevelSystem, Engine::SingletonSetIn::Start> {
public:
    static constexpr const char* ExpCurrencyId = "exp";
    static constexpr const char* LevelUpWindowId = "level_up_window";
    static constexpr const char* LevelUpSound = "level-up";

    using LevelUpDelegate = Engine::Event<int>; // (newLevel)

    // Set by the scene builder; the default curve when none is set.
    const PlayerLevelData* playerLevelData = nullptr;
    // Raised before the new level is stored; several levels at once give one raise with the last.
    LevelUpDelegate OnLevelUp;

    // The window last opened by CheckIsLeveledUp; null once it is closed.
    Tovane::BaseServices::Windows::Window* LevelUpWindow() const { return levelUpWindow.Get(); }

    // The displayed "exp": balance plus the display offset of the fly-in (0 without a currency service).
    int GetCurrentExp() const;
    int GetCurrentPlayerLevel() const;
    int GetPlayerLevelByExp(int exp) const;
    float GetLevelProgress(int currentExp) const;
    // True, after the celebration, when the level is above the one the player last saw.
    bool CheckIsLeveledUp();

    void Start() override;

private:
    Engine::Task<void> RememberLevelAfterStart();
    const PlayerLevelData& Curve() const;
    void PlayLevelUpSound();
    void OpenLevelUpWindow();

    PlayerLevelData defaultCurve;
    int level = 0;
    Engine::Handle<Tovane::BaseServices::Windows::Window> levelUpWindow;
};

} // namespace Quellor::Game
