/*
 * Gives economy tests a complete set of systems on small configurations that the fixture owns,
 * with a clock that stands still until a test moves it. SetUp() installs the clock and builds the
 * content but starts nothing; the test or a derived fixture calls StartSystems(), and
 * StartNotifications() when it needs notifications. The systems receive pointers to the fixture's
 * configurations, so a change made by a test is seen by systems that are already running.
 * RestartEconomy() repeats the clock and system steps on the same content.
 */
#pragma once
// The economy's systems (rewards, chests, potions, and the hero collection, player level and
// features they pay into) on small hand-made configs, with the clock in the test's hands.
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/DateTime.h"
#include "engine/platform/NullNotificationService.h"
#include "game/content/CharacterData.h"
#include "game/content/CharacterDatas.h"
#include "game/content/ExpeditionRewardDatas.h"
#include "game/content/FeatureConfig.h"
#include "game/content/RecipeData.h"
#include "game/content/RewardConfigs.h"
#include "game/progression/CharacterSystem.h"
#include "game/progression/ChestManager.h"
#include "game/progression/FeatureSystem.h"
#include "game/progression/NotificationSystem.h"
#include "game/progression/PlayerLevelSystem.h"
#include "game/progression/PotionSystem.h"
#include "game/progression/RewardSystem.h"
#include "tests/game/ServicesFixture.h"

namespace GameTests {

// Sets the process's time zone (a POSIX TZ text, so no zone database is needed) for one scope.
class ScopedTimeZone {
public:
    // Changes the environment of the whole process. tzset() makes the C library read TZ again,
    // which is why it follows both the setting here and the removal in the destructor.
    explicit ScopedTimeZone(const char* tz) {
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        ::unsetenv("TZ");
        ::tzset();
    }
    // A copy's destructor would remove the zone while the original is still in scope.
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;
};

class EconomyFixture : public ServicesFixture {
protected:
    // 2026-01-15 12:00:00 UTC, moved by the test alone (it survives restarts).
    static inline Engine::DateTime clockNow;

    void SetUp() override {
        ServicesFixture::SetUp();
        // The clock is static and so is shared by all tests of the process; setting it here keeps
        // one test's Advance() calls out of the next.
        clockNow = Engine::DateTime(2026, 1, 15, 12, 0, 0, 0, Engine::DateTimeKind::Utc);
        UseTestClock();
        BuildContent();
    }

    // Closes and reopens the game (the clock stays where the test put it) and starts the systems.
    void RestartEconomy() {
        RestartGame();
        // Installed before the systems are added, so that their starts already read the test's
        // time.
        UseTestClock();
        StartSystems();
    }

    // Moves the clock without stepping a frame, so per-frame work does not run here.
    void Advance(double seconds) { clockNow = clockNow.AddSeconds(seconds); }

    // The systems in the base scene's order; their starts run in the next frame.
    void StartSystems() {
        AddSystem<Quellor::Game::PlayerLevelSystem>("PlayerLevelSystem");
        AddSystem<Quellor::Game::FeatureSystem>("FeatureSystem").featureConfigs = {&potionFeature};
        auto& characters = AddSystem<Quellor::Game::CharacterSystem>("CharacterSystem");
        characters.characterDatas = &roster;
        characters.wholeCharacterDatas = &roster;
        // Two entries make level 2 the maximum: the first step costs 2 cards and 10 gold, and the
        // last pair marks the end.
        characters.cardsRequiredForLevel = {{2, 10}, {0, 0}};
        auto& rewards = AddSystem<Quellor::Game::RewardSystem>("RewardSystem");
        rewards.rewardConfigs = &configs;
        rewards.expeditionRewardDatas = &expedition;
        auto& chests = AddSystem<Quellor::Game::ChestManager>("ChestManager");
        chests.chestRewardRanges = {{Quellor::Game::ChestType::Small, 10},
                                    {Quellor::Game::ChestType::Medium, 25},
                                    {Quellor::Game::ChestType::Rare, 1}};
        AddSystem<Quellor::Game::PotionSystem>("PotionSystem").RecipeData = &recipes;
        // Configuration must be complete by now, because this frame runs the starts of the systems
        // added above.
        StepFrames(1);
    }

    // A notification system on the in-memory device, initialised as the game's start-up does.
    Quellor::Game::NotificationSystem& StartNotifications() {
        auto& system = AddSystem<Quellor::Game::NotificationSystem>("NotificationSystem");
        // The device has to be in place before initialisation begins.
        system.deviceService = std::make_shared<Engine::NullNotificationService>();
        system.Initialize().Forget(system);
        // Initialize() was started without being waited for; these frames let it get through
        // before a test uses the system.
        StepFrames(3);
        return system;
    }

    // These accessors dereference the instance without a check, so they need StartSystems() first.
    // A reference taken from them must not be kept across a restart, which replaces the systems.
    static Quellor::Game::RewardSystem& Rewards() { return *Quellor::Game::RewardSystem::Instance(); }
    static Quellor::Game::ChestManager& Chests() { return *Quellor::Game::ChestManager::Instance(); }
    static Quellor::Game::PotionSystem& Potions() { return *Quellor::Game::PotionSystem::Instance(); }
    static Quellor::Game::CharacterSystem& Characters() { return *Quellor::Game::CharacterSystem::Instance(); }

    const Quellor::Game::IngredientData* Ingredient(const std::string& id) const { return recipes.FindIngredient(id); }
    // Dereferences the search result, so the id must be one that BuildContent() added.
    const Quellor::Game::PotionData& Potion(const std::string& id) const { return *recipes.FindPotion(id); }

    Quellor::Game::RewardConfigs configs;
    Quellor::Game::ExpeditionRewardDatas expedition;
    Quellor::Game::RecipeData recipes;
    Quellor::Game::FeatureConfig potionFeature;
    Quellor::Game::CharacterDatas roster;
    // Owns the heroes that the roster points to.
    std::vector<std::unique_ptr<Quellor::Game::CharacterData>> heroes;

private:
    static void UseTestClock() {
        // The lambda reads the static clock at each call, so Advance() takes effect at once
        // without installing it again.
        Engine::DateTime::SetClockForTests([] { return clockNow; });
    }

    void BuildContent() {
        using namespace Quellor::Game;
        for (const char* id : {"archer", "barbarian", "cultist"}) {
            auto hero = std::make_unique<CharacterData>();
            hero->id = id;
            hero->statsPerLevel.push_back(CharacterStats({Stat("max_health", 100.0f)}));
            // The plain pointer is taken before ownership moves into the vector below; the hero
            // itself stays at the same address.
            roster.Characters.push_back(hero.get());
            heroes.push_back(std::move(hero));
        }
        for (const char* id : {"gold", "gem", "exp", "character", "ingredient"}) AddConfig(id, 0.0f);
        // Times are in minutes. A chest without a scripted time waits this long: 30 minutes for
        // small, 480 for rare.
        AddConfig("small_chest", 30.0f);
        AddConfig("rare_chest", 480.0f);

        expedition.expeditionRewardsList = {{{RewardData("gold", std::nullopt, 10)}}, {}, {}};
        expedition.expeditionExperienceList = {10, 20, 30};

        potionFeature.featureId = "potions";
        potionFeature.featureType = FeatureConfig::FeatureType::Potion;
        potionFeature.requiredLevel = 5;

        // The ingredients must exist before the potions, because AddPotion() looks each one up by
        // id and stores the pointer it gets.
        for (const char* id : {"x_herb", "y_herb", "z_herb"}) {
            auto ingredient = std::make_unique<IngredientData>();
            ingredient->IngredientId = id;
            ingredient->IngredientName = id;
            recipes.Ingredients.push_back(std::move(ingredient));
        }
        AddPotion("a_potion", {{"x_herb", 2}}, 1);
        // One x_herb and two y_herb, unlocked at level 4. The three potions unlock at 1, 4 and 5,
        // which gives tests a value on each side of the feature's level 5 and one equal to it.
        AddPotion("b_potion", {{"x_herb", 1}, {"y_herb", 2}}, 4);
        AddPotion("c_potion", {{"z_herb", 3}}, 5);
    }

    void AddConfig(const std::string& id, float unlockMinutes) {
        Quellor::Game::RewardConfig config;
        config.Id = id;
        config.Title = id;
        config.Icon = id;
        config.UnlockTime = unlockMinutes;
        configs.rewardConfigs.push_back(config);
    }

    void AddPotion(const std::string& id, const std::vector<std::pair<std::string, int>>& lines, int unlockLevel) {
        auto potion = std::make_unique<Quellor::Game::PotionData>();
        potion->PotionId = id;
        potion->PotionName = id;
        potion->BrewMinutes = 10.0f;
        for (const auto& [ingredient, amount] : lines) potion->Ingredients.push_back({recipes.FindIngredient(ingredient), amount});
        // Recorded before the move on the next line, after which the local pointer is empty. The
        // recipes own the potion, and this entry just refers to it.
        recipes.PotionUnlockLevels.push_back({potion.get(), unlockLevel});
        recipes.Potions.push_back(std::move(potion));
    }
};

} // namespace GameTests
