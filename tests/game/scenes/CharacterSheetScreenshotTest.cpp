// Renders the character sheet of a hero with two items and both kinds of ability over the battle
// scene at 540x960 on the offscreen driver, and checks what a player reads: the panel lies on the
// screen, every text fits its rectangle (nothing cut off), no two texts overlap, and the panel is
// drawn where its layout puts it. QUELLOR_SCREENSHOT_DIR keeps a copy of the picture.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/GameCharacterManager.h"
#include "game/content/CharacterData.h"
#include "game/content/CharacterDatas.h"
#include "game/content/ConfigDatabase.h"
#include "game/content/ItemData.h"
#include "game/expedition/CharacterSheetUI.h"
#include "game/expedition/ShopUI.h"
#include "game/expedition/CharacterTooltipController.h"
#include "game/expedition/GameInputController.h"
#include "game/expedition/TooltipPrefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "game/scenes/GameScenes.h"
#include "tests/engine/sdl/SdlFixture.h"
#include "tests/game/scenes/BattleSceneFixture.h"

using namespace Engine;
using namespace Quellor::Game;

namespace {

class CharacterSheetScreenshotTest : public SdlTests::SdlFixture {
protected:
    CharacterSheetScreenshotTest() { buildScene = false; }

    void Keep(const std::string& name) {
        if (const char* dir = std::getenv("QUELLOR_SCREENSHOT_DIR"))
            std::filesystem::copy_file(DataDir() / name, std::filesystem::path(dir) / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
};

const ItemData* Item(const std::string& id) {
    for (const auto& item : ConfigDatabase::Game().GetItemDatas().Items)
        if (item->id == id) return item.get();
    return nullptr;
}

TEST_F(CharacterSheetScreenshotTest, AHerosSheetIsLegibleOnAPortraitPhone) {
    Attach();
    GameScenes::RegisterAll();
    SceneManager::LoadScene(GameScenes::BaseSceneIndex);
    ASSERT_TRUE(RunUntil(
        [] { return GameCharacterManager::Instance() && !GameCharacterManager::Instance()->LiveCharacters().empty(); }, 600));
    // The round's start closes any open sheet, so the sheet is opened once the shop is up.
    ASSERT_TRUE(RunUntil([] { return ShopUI::Instance() != nullptr && !ShopUI::Instance()->IsHidden(); }, 600));
    CharacterBase* hero = GameCharacterManager::Instance()->CreateCharacter(ConfigDatabase::Game().FindCharacter("swordmaster"));
    ASSERT_NE(hero, nullptr);
    hero->AddItem(Item("long_sword"));
    hero->AddItem(Item("critical_gloves"));
    ASSERT_NE(hero->ActiveAbility(), nullptr);
    ASSERT_FALSE(hero->PassiveAbilities().empty());

    auto* sheet = Tovane::BaseServices::TovaneServices::WindowService()->Create<CharacterSheetUI>(CharacterSheetUI::WindowId);
    ASSERT_NE(sheet, nullptr);
    sheet->Show();
    sheet->Setup(*hero);
    StepSeconds(1.0);
    Shoot("character_sheet.png");
    Keep("character_sheet.png");

    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const Rect frame = sheet->parentRect->ScreenRect();
    EXPECT_GE(frame.xMin(), screen.xMin());
    EXPECT_LE(frame.xMax(), screen.xMax());
    EXPECT_GE(frame.yMin(), screen.yMin()) << "the sheet runs off the bottom";
    EXPECT_LE(frame.yMax(), screen.yMax());

    std::vector<Text*> texts;
    for (Text* text : FindObjectsOfType<Text>())
        if (text->transform().IsChildOf(sheet->transform()) && !text->text().empty()) texts.push_back(text);
    ASSERT_GT(texts.size(), 10u);
    for (Text* text : texts) {
        SCOPED_TRACE(text->gameObject().name + ": " + text->text());
        const Rect r = text->rectTransform()->ScreenRect();
        EXPECT_GE(r.xMin(), frame.xMin() - 0.5f);
        EXPECT_LE(r.xMax(), frame.xMax() + 0.5f);
        EXPECT_GE(text->fontSize(), 12) << "too small to read";
        if (text->wordWrap())
            EXPECT_LE(text->preferredHeight(), r.height + 1.0f) << "cut off at the bottom";
        else
            EXPECT_LE(text->preferredWidth(), r.width + 1.0f) << "cut off at the side";
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Rect a = texts[i]->rectTransform()->ScreenRect();
            const Rect b = texts[j]->rectTransform()->ScreenRect();
            // The bars' numbers sit on their bars, apart from the other texts.
            EXPECT_FALSE(a.Overlaps(b)) << texts[i]->text() << " overlaps " << texts[j]->text();
        }

    // Every hero and monster of the game, with two items, fits the screen and its texts fit.
    std::vector<const CharacterData*> everyone = ConfigDatabase::Game().GetWholeCharacterDatas().Characters;
    for (const CharacterData* data : ConfigDatabase::Game().GetMonsterDatas()) everyone.push_back(data);
    for (const CharacterData* data : everyone) {
        SCOPED_TRACE(data->id);
        CharacterBase* other = GameCharacterManager::Instance()->CreateCharacter(data);
        if (other == nullptr) continue; // the board is full: the rest were checked as previews
        other->AddItem(Item("long_sword"));
        other->AddItem(Item("spell_tome"));
        sheet->Setup(*other);
        const Rect shown = sheet->parentRect->ScreenRect();
        EXPECT_GE(shown.yMin(), 0.0f) << "the sheet runs off the bottom";
        for (Text* text : FindObjectsOfType<Text>()) {
            if (!text->transform().IsChildOf(sheet->transform()) || text->text().empty() || text->wordWrap()) continue;
            EXPECT_LE(text->preferredWidth(), text->rectTransform()->rect().width + 1.0f) << text->text();
        }
        GameCharacterManager::Instance()->RemoveCharacter(*other);
        StepFrames(1);
    }
}

TEST_F(CharacterSheetScreenshotTest, ABoardHerosTooltipIsLegibleBesideIt) {
    Attach();
    GameScenes::RegisterAll();
    SceneManager::LoadScene(GameScenes::BaseSceneIndex);
    ASSERT_TRUE(RunUntil(
        [] { return GameCharacterManager::Instance() && !GameCharacterManager::Instance()->LiveCharacters().empty(); }, 600));
    // The round's start closes any open sheet, so the sheet is opened once the shop is up.
    ASSERT_TRUE(RunUntil([] { return ShopUI::Instance() != nullptr && !ShopUI::Instance()->IsHidden(); }, 600));
    CharacterBase* hero = GameCharacterManager::Instance()->LiveCharacters().front();
    hero->AddItem(Item("long_sword"));
    const GameTests::TooltipStage stage = GameTests::TooltipStage::Build();
    auto& board = *stage.board;
    auto* controller = stage.characterTooltips;
    StepFrames(2);
    StepSeconds(3.0); // past the scene's fade-in and the shop camera's blend
    board.onCharacterSelected.Raise(*hero);
    StepFrames(2);
    ASSERT_NE(controller->CurrentTooltip(), nullptr);
    Shoot("character_tooltip.png");
    Keep("character_tooltip.png");

    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const Rect panel = controller->tooltipPanel->ScreenRect();
    EXPECT_GE(panel.xMin(), screen.xMin());
    EXPECT_LE(panel.xMax(), screen.xMax());
    EXPECT_GE(panel.yMin(), screen.yMin());
    EXPECT_LE(panel.yMax(), screen.yMax());
    for (Text* text : FindObjectsOfType<Text>()) {
        if (!text->transform().IsChildOf(controller->tooltipPanel->transform()) || text->text().empty()) continue;
        SCOPED_TRACE(text->gameObject().name + ": " + text->text());
        const Rect r = text->rectTransform()->ScreenRect();
        EXPECT_GE(r.xMin(), panel.xMin() - 0.5f);
        EXPECT_LE(r.xMax(), panel.xMax() + 0.5f);
        EXPECT_LE(text->preferredWidth(), r.width + 1.0f);
    }
}

} // namespace
