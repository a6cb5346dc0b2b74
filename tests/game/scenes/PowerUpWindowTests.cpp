// The power-up window in a run of the second level: it opens at the start of the first round after
// the opening one, shows the round's offer as cards once its half-second wait is over, and a pick
// goes on every hero the player owns and on every hero bought later, then closes the window; a
// run resumed after its pick is not offered another.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/StatsSystem.h"
#include "game/content/CharacterData.h"
#include "game/content/Stat.h"
#include "game/content/StatData.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/GamePowerUpManager.h"
#include "game/expedition/GamePowerUpWindow.h"
#include "game/expedition/PowerUpCard.h"
#include "game/expedition/PowerUpRaritySerializer.h"
#include "tests/support/EngineFixture.h"
#include "tools/player/ScriptedPlayer.h"

namespace {

using namespace Quellor::Game;
using Tovane::BaseServices::TovaneServices;

// The tests play a scripted run to its first offer and follow a pick from the window, through the
// power-up manager, to the modifiers on the heroes. OpenWindow asks the window service afresh at
// each call and gives null when the window is closed, so it serves both to reach the cards and to
// prove that they are gone. OpenAtFirstOffer has to come first, as it creates the player and
// leaves the run in round 1 with the window just opened. The key made from the round number ties
// the manager's list to the modifier lists of the heroes.
GamePowerUpWindow* OpenWindow() {
    Tovane::BaseServices::Windows::Window* open = nullptr;
    if (!TovaneServices::WindowService()->IsWindowOpen(GamePowerUpWindow::WindowId, open)) return nullptr;
    return dynamic_cast<GamePowerUpWindow*>(open);
}

// The power-up is on the hero under its key, on the stat it names.
bool Carries(const CharacterBase& hero, const std::string& key, const std::string& statId) {
    // A hero without the stat counts as not carrying the power-up.
    const Stat* stat = hero.Stats().GetStatById(statId);
    return stat != nullptr && stat->ModifierList.ContainsKey(key);
}

// The player is held by pointer because it is built on the running application: a test that
// restarts the application drops the old player first and makes another.
class PowerUpWindowTests : public TestSupport::EngineFixture {
protected:
    // A run of the second level played to the start of its second round, where the first offer is made.
    void OpenAtFirstOffer() {
        player = std::make_unique<TestSupport::ScriptedPlayer>(App());
        ASSERT_TRUE(player->Open(nullptr, 1)) << player->Stall();
        ASSERT_EQ(player->Run().round, 0);
        // Checked before the fight, so a window found later must have come with round 1.
        EXPECT_EQ(OpenWindow(), nullptr) << "the opening round offers nothing";
        player->Shop();
        ASSERT_TRUE(player->FightAndContinue()) << player->Stall();
        ASSERT_EQ(player->Run().round, 1);
    }
    std::unique_ptr<TestSupport::ScriptedPlayer> player;
};

TEST_F(PowerUpWindowTests, TheCardsShowTheOfferAndAPickGoesOnEveryHeroThenClosesTheWindow) {
    OpenAtFirstOffer();
    GamePowerUpWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr) << "the second level offers a power-up in round 1";
    EXPECT_TRUE(window->Cards().empty()) << "the cards wait half a second";
    // The two steps enclose the half second: at 0.4 s there must be no card yet, at 0.6 s all of
    // them.
    StepSeconds(0.4);
    EXPECT_TRUE(window->Cards().empty());
    StepSeconds(0.2);
    const GamePowerUpManager& manager = *GamePowerUpManager::Instance();
    ASSERT_EQ(window->Cards().size(), manager.CurrentOffer().size());
    ASSERT_FALSE(window->Cards().empty());
    // Card i must show entry i of the offer, so the order counts as well as the content.
    for (std::size_t i = 0; i < window->Cards().size(); ++i) {
        const PowerUpCard& card = *window->Cards()[i];
        const PowerUpData::RarityData& entry = manager.CurrentOffer()[i];
        SCOPED_TRACE(entry.modifier.Id);
        EXPECT_EQ(card.RarityData().modifier.Id, entry.modifier.Id);
        EXPECT_EQ(card.rarityText->text(), PowerUpRaritySerializer::SerializeRarity(entry.rarity));
        EXPECT_EQ(card.modifierText->text(), entry.modifier.ToString());
        EXPECT_EQ(card.modifierText1->text(), entry.modifier.ToString());
        EXPECT_EQ(card.titleText->text(), StatsSystem::Instance()->GetStatData(entry.modifier.Id)->name);
        const Engine::Color color = manager.GetPowerUpSettings()->ColorOf(entry.rarity);
        EXPECT_EQ(card.background->color(), color);
        EXPECT_EQ(card.ribbon->color(), color);
        // The frame takes the hue but not the alpha of the rarity colour, so comparing whole
        // colours as above would fail; red stands for the hue here.
        EXPECT_EQ(card.ribbonFrame->color().r, color.r);
        EXPECT_LT(card.ribbonFrame->color().a, 1.0f) << "the frame keeps its own alpha";
        EXPECT_EQ(card.transform().parent(), &window->powerUpCardsParent->transform());
    }
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(window->Cards()[0]->transform().localScale().x, 1.0f) << "the card has scaled in";

    // Copied by value, since the pick takes the cards away and a reference into one could no
    // longer be relied on.
    const PowerUpData::RarityData picked = window->Cards()[0]->RarityData();
    // Kept so the card can still be asked for its state after the window has let go of it.
    Engine::Handle<PowerUpCard> first = window->Cards()[0];
    ASSERT_TRUE(window->Pick(0));
    EXPECT_EQ(OpenWindow(), nullptr);
    EXPECT_FALSE(first->gameObject().activeSelf()) << "the cards went back to the pool";
    // The offer was made in round 1, and that number gives the key under which the manager and
    // each hero store the pick.
    const std::string key = GamePowerUpManager::GetStatModifierKey(1);
    ASSERT_EQ(manager.PlayerPowerUps().size(), 1u);
    EXPECT_EQ(manager.PlayerPowerUps()[0].first, key);
    EXPECT_EQ(manager.PlayerPowerUps()[0].second.Id, picked.modifier.Id);
    const auto heroes = GameCharacterManager::Instance()->LiveCharacters();
    // An empty team would let the loop pass without checking a hero.
    ASSERT_FALSE(heroes.empty());
    for (const CharacterBase* hero : heroes) EXPECT_TRUE(Carries(*hero, key, picked.modifier.Id)) << hero->GetCharacterData()->id;

    // The same round never offers again, and a hero bought after the pick carries it from the start.
    EXPECT_FALSE(manager.CanShowPowerUp(1));
    // Shopping may add heroes, so the live list is fetched again below instead of reusing the one
    // taken before.
    player->Shop();
    for (const CharacterBase* hero : GameCharacterManager::Instance()->LiveCharacters())
        EXPECT_TRUE(Carries(*hero, key, picked.modifier.Id)) << hero->GetCharacterData()->id;
}

TEST_F(PowerUpWindowTests, ARunResumedAfterItsPickOffersNothingForThatRound) {
    OpenAtFirstOffer();
    player->Shop(); // waits for the cards and picks the first
    ASSERT_EQ(GamePowerUpManager::Instance()->PlayerPowerUps().size(), 1u);
    StepSeconds(1.0);
    // Released before the restart because the player was made for the application that is about to
    // go.
    player.reset();
    RestartApplication();
    player = std::make_unique<TestSupport::ScriptedPlayer>(App());
    ASSERT_TRUE(player->Open(nullptr, 1)) << player->Stall();
    ASSERT_EQ(player->Run().round, 1);
    // Gives a window time to open; a check made at once could miss one that comes a few frames
    // later.
    StepSeconds(1.0);
    EXPECT_EQ(OpenWindow(), nullptr);
    // One entry means the pick came back with the run and was not added a second time.
    EXPECT_EQ(GamePowerUpManager::Instance()->PlayerPowerUps().size(), 1u);
    const auto& [key, modifier] = GamePowerUpManager::Instance()->PlayerPowerUps()[0];
    EXPECT_EQ(key, GamePowerUpManager::GetStatModifierKey(1));
    for (const CharacterBase* hero : GameCharacterManager::Instance()->LiveCharacters())
        EXPECT_TRUE(Carries(*hero, key, modifier.Id));
}

TEST_F(PowerUpWindowTests, ATouchOnACardPicksIt) {
    OpenAtFirstOffer();
    Engine::ScriptedInputSource touches;
    // Declared after its source, so it is destroyed first and never holds a pointer to a source
    // that is gone.
    Engine::InputSystem input(&touches);
    // By now the cards have scaled in, so the centre that is touched lies on a card at its final
    // size.
    StepSeconds(1.2);
    GamePowerUpWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_GE(window->Cards().size(), 2u);
    // The second card, so that a pick which ignored the position of the touch and took the first
    // card could show up.
    const PowerUpCard& second = *window->Cards()[1];
    const std::string statId = second.RarityData().modifier.Id;
    touches.Click(Engine::RectTransform::Of(second.gameObject())->ScreenRect().center());
    // Steps until the scripted click is used up, but at most ten frames, so a stuck script fails
    // the checks below instead of hanging.
    for (int i = 0; i < 10 && !touches.Idle(); ++i) StepFrames(1);
    StepFrames(2);
    EXPECT_EQ(OpenWindow(), nullptr);
    ASSERT_EQ(GamePowerUpManager::Instance()->PlayerPowerUps().size(), 1u);
    EXPECT_EQ(GamePowerUpManager::Instance()->PlayerPowerUps()[0].second.Id, statId);
}

TEST(PowerUpRaritySerializerTests, EachRarityHasItsNameAndAnyOtherValueIsCommon) {
    using R = PowerUpData::Rarity;
    // 0 to 4 are the named rarities; 7 and -1 lie on either side of that range and both fall back
    // to Common.
    const std::pair<int, const char*> cases[] = {{0, "Common"},    {1, "Uncommon"}, {2, "Rare"},   {3, "Epic"},
                                                 {4, "Legendary"}, {7, "Common"},   {-1, "Common"}};
    for (const auto& [value, name] : cases) EXPECT_EQ(PowerUpRaritySerializer::SerializeRarity(static_cast<R>(value)), name);
}

} // namespace
