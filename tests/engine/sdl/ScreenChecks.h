#pragma once
// What the screenshot tests check of a label a player reads: where it lies on the screen, whether
// its glyphs are drawn in its colour, and whether it keeps clear of the other labels.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/sdl/SdlFixture.h"

namespace SdlTests {

// An element's rectangle on the screen (lower-left origin).
inline Engine::Rect ScreenRectOf(const Engine::Component& c) { return Engine::RectTransform::Of(c.gameObject())->ScreenRect(); }

// Pixels of the shot inside the rectangle that are near the colour (a label's glyphs, in its colour).
inline int LitPixels(const Engine::PngImage& shot, Engine::Rect r, Engine::Color color, int tolerance = 40) {
    const Rgb want = ToRgb(color);
    int lit = 0;
    for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x)
            lit += Near(PixelAt(shot, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), want, tolerance) ? 1 : 0;
    return lit;
}

// The inner rectangle lies within the outer one, half a pixel of rounding allowed.
inline bool Inside(Engine::Rect inner, Engine::Rect outer) {
    return inner.xMin() >= outer.xMin() - 0.5f && inner.xMax() <= outer.xMax() + 0.5f && inner.yMin() >= outer.yMin() - 0.5f &&
           inner.yMax() <= outer.yMax() + 0.5f;
}

// The same, edge by edge, so a failure names the edge that crosses.
inline void ExpectWithin(Engine::Rect r, Engine::Rect frame) {
    EXPECT_GE(r.xMin(), frame.xMin() - 0.5f);
    EXPECT_LE(r.xMax(), frame.xMax() + 0.5f);
    EXPECT_GE(r.yMin(), frame.yMin() - 0.5f);
    EXPECT_LE(r.yMax(), frame.yMax() + 0.5f);
}

// The whole rectangle is on a screen of that size.
inline bool OnScreen(Engine::Rect r, float width = 540, float height = 960) {
    const Engine::Rect screen{0, 0, width, height};
    return screen.Contains({r.xMin(), r.yMin()}) && screen.Contains({r.xMax(), r.yMax()});
}

// No two of the labels overlap on the screen.
inline void ExpectNoOverlaps(const std::vector<const Engine::Text*>& labels) {
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(ScreenRectOf(*labels[i]).Overlaps(ScreenRectOf(*labels[j])))
                << labels[i]->gameObject().name << " '" << labels[i]->text() << "' and " << labels[j]->gameObject().name << " '"
                << labels[j]->text() << "'";
}

} // namespace SdlTests
