// Renders the battle scene's shop phase at 540x960 on the offscreen driver and checks what a
// player reads there: the board's cells above the panel, each offer's name and price drawn inside
// its card, the gold, the waiting items and the buttons' labels, nothing overlapping. Positions are
// read from the layout, so the check follows it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/GridController.h"
#include "game/content/ItemData.h"
#include "game/content/ItemDatas.h"
#include "tests/engine/sdl/ScreenChecks.h"
#include "tests/engine/sdl/SdlFixture.h"
#include "tests/game/scenes/ShopPhaseDriver.h"

namespace {

using SdlTests::LitPixels;
using SdlTests::ScreenRectOf;
using namespace ShopTests;
using namespace Quellor::Game;

class ShopPhaseScreenshotTest : public ShopPhaseDriver<SdlTests::SdlFixture> {
protected:
    ShopPhaseScreenshotTest() { buildScene = false; }

    // The text's own glyphs lie within its rectangle, which lies within `frame`.
    void ExpectReadable(const Engine::PngImage& shot, const Engine::Text& text, Engine::Rect frame) {
        SCOPED_TRACE(text.gameObject().name + " '" + text.text() + "'");
        const Engine::Rect r = ScreenRectOf(text);
        SdlTests::ExpectWithin(r, frame);
        EXPECT_GE(text.resolvedFontSize(), 14) << "legible on a phone";
        EXPECT_GT(LitPixels(shot, r, text.color()), 20) << "its glyphs are drawn";
    }
};

TEST_F(ShopPhaseScreenshotTest, OffersGoldItemsAndButtonsReadClearlyBelowTheBoard) {
    Attach();
    Open({Round({Step(ShopType::ItemShop, 3, true)})}, 30);
    StepFrames(2);
    Tap(Centre(*Cards()[0]));
    inventory->AddItem(ConfigDatabase::Game().GetItemDatas().Items.back().get());
    StepSeconds(1.0);
    ASSERT_EQ(Cards().size(), 3u) << "the free hero shop";
    const Engine::PngImage shot = Shoot("shop_phase.png");
    const Engine::Rect screen{0, 0, 540, 960};

    // The board's player cells are above the panel.
    const Engine::Rect panel = ScreenRectOf(*shop->shopParent.Get());
    for (Engine::Vector3Int cell : GridController::Instance()->PlayerCells()) {
        const Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(GridController::Instance()->CellToWorld(cell));
        EXPECT_GT(p.y, panel.yMax() + 10) << "cell " << cell.x << "," << cell.z << " is hidden by the panel";
    }

    // Each card shows its name and price inside itself; cards stand apart.
    std::vector<Engine::Rect> taken;
    for (const ShopItemUI* card : Cards()) {
        const Engine::Rect r = ScreenRectOf(*card);
        EXPECT_GE(r.xMin(), 0.0f);
        EXPECT_LE(r.xMax(), 540.0f);
        for (const Engine::Rect& other : taken) EXPECT_FALSE(r.Overlaps(other));
        taken.push_back(r);
        ExpectReadable(shot, *card->title.Get(), r);
        ExpectReadable(shot, *card->price.Get(), r);
        EXPECT_FALSE(ScreenRectOf(*card->title.Get()).Overlaps(ScreenRectOf(*card->price.Get())));
        EXPECT_FALSE(card->icon->sprite().empty()) << "the offer's picture";
    }

    // The gold, the two waiting items and the buttons.
    ExpectReadable(shot, *shop->goldText.Get(), panel);
    EXPECT_EQ(shop->goldText->text(), std::to_string(economy->currentGold));
    ASSERT_EQ(inventory->ItemSlots().size(), 2u);
    for (const ItemSlotUI* slot : inventory->ItemSlots()) {
        const Engine::Rect r = ScreenRectOf(*slot);
        EXPECT_TRUE(panel.Contains({r.xMin(), r.yMin()}) && panel.Contains({r.xMax(), r.yMax()}));
        for (const Engine::Rect& other : taken) EXPECT_FALSE(r.Overlaps(other));
        taken.push_back(r);
        EXPECT_FALSE(slot->itemIcon->sprite().empty());
    }
    EXPECT_FALSE(ScreenRectOf(*shop->goldText.Get())
                     .Overlaps(ScreenRectOf(*inventory->itemParent->gameObject().GetComponent<Engine::Image>())));
    for (const BaseButton* button : {shop->refreshButton.Get(), shop->combatButton.Get()}) {
        ASSERT_TRUE(Shown(button));
        const Engine::Rect r = ScreenRectOf(*button);
        for (const Engine::Rect& other : taken) EXPECT_FALSE(r.Overlaps(other)) << button->gameObject().name;
        taken.push_back(r);
        ExpectReadable(shot, *button->GetComponentInChildren<Engine::Text>(), r);
    }
    EXPECT_TRUE(screen.Contains({panel.xMin(), panel.yMin()}) && screen.Contains({panel.xMax(), panel.yMax()}));
}

} // namespace
