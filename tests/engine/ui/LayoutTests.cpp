#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UIFixture.h"

using namespace Engine;

namespace {

class LayoutTest : public UITest::UIFixture {
protected:
    // Child rectangles relative to the top-left corner of `parent`, y growing downwards.
    static std::vector<Rect> Placed(const RectTransform& parent) {
        Rect p = parent.ScreenRect();
        std::vector<Rect> out;
        for (Transform* t : parent.Children()) {
            auto* rt = dynamic_cast<RectTransform*>(t);
            if (!rt->gameObject().activeInHierarchy()) continue;
            Rect r = rt->ScreenRect();
            out.push_back({r.x - p.x, p.yMax() - r.yMax(), r.width, r.height});
        }
        return out;
    }
    static void ExpectPlaced(const RectTransform& parent, const std::vector<Rect>& expected, const char* what) {
        auto actual = Placed(parent);
        ASSERT_EQ(actual.size(), expected.size()) << what;
        for (std::size_t i = 0; i < actual.size(); ++i) UITest::ExpectRect(actual[i], expected[i], what);
    }
    LayoutElement& Element(RectTransform& parent, const std::string& name, float minW, float prefW, float prefH) {
        auto& go = GameObject::Create<RectTransform>(name, &parent);
        auto& e = go.AddComponent<LayoutElement>();
        e.SetMinWidth(minW);
        e.SetPreferredWidth(prefW);
        e.SetPreferredHeight(prefH);
        RT(go).SetSizeDelta({30, 30});
        return e;
    }
};

TEST_F(LayoutTest, HorizontalGroupSharesTheRow) {
    struct Case {
        const char* name;
        float rowWidth;
        bool controlWidth, forceExpandWidth;
        TextAnchor alignment;
        std::vector<Rect> expected;
    };
    const float w = 20 + 30.0f / 9;
    const Case cases[] = {
        {"preferred sizes", 300, true, false, TextAnchor::UpperLeft, {{5, 10, 50, 40}, {65, 10, 50, 40}, {125, 10, 50, 40}}},
        {"force expand shares the surplus", 300, true, true, TextAnchor::UpperLeft, {{5, 10, 90, 40}, {105, 10, 90, 40}, {205, 10, 90, 40}}},
        // 100 wide: a ninth of the way from the minimum sums (90) to the preferred ones (180).
        {"squeezed towards minimum", 100, true, false, TextAnchor::UpperLeft, {{5, 10, w, 40}, {15 + w, 10, w, 40}, {25 + 2 * w, 10, w, 40}}},
        {"centred block", 300, true, false, TextAnchor::MiddleCenter, {{65, 30, 50, 40}, {125, 30, 50, 40}, {185, 30, 50, 40}}},
        {"sizes left alone", 300, false, false, TextAnchor::UpperLeft, {{5, 10, 30, 40}, {45, 10, 30, 40}, {85, 10, 30, 40}}},
        // Not controlling width but expanding: each child sits at the start of a wider slot.
        {"slots expand, sizes kept", 300, false, true, TextAnchor::UpperLeft, {{5, 10, 30, 40}, {105, 10, 30, 40}, {205, 10, 30, 40}}},
    };
    for (const auto& c : cases) {
        auto& canvas = MakeCanvas();
        auto& row = MakeRect("row", canvas.transform(), {c.rowWidth, 100});
        auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
        group.SetPadding({5, 5, 10, 10});
        group.SetSpacing(10);
        group.SetChildControlWidth(c.controlWidth);
        group.SetChildForceExpandWidth(c.forceExpandWidth);
        group.SetChildForceExpandHeight(false);
        group.SetChildAlignment(c.alignment);
        for (const char* n : {"a", "b", "c"}) Element(row, n, 20, 50, 40);
        // Left out: an inactive child and one that ignores layout.
        Element(row, "hidden", 20, 50, 40).gameObject().SetActive(false);
        auto& free = Element(row, "free", 20, 50, 40);
        free.SetIgnoreLayout(true);
        Canvas::ForceUpdateCanvases();
        auto placed = Placed(row);
        placed.pop_back(); // "free" keeps its own rectangle
        ASSERT_EQ(placed.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < placed.size(); ++i) UITest::ExpectRect(placed[i], c.expected[i], c.name);
        UITest::ExpectRect(free.GetComponent<RectTransform>()->rect(), {-15, -15, 30, 30}, c.name);
        Destroy(&canvas.gameObject());
        StepFrames(1);
    }
}

TEST_F(LayoutTest, VerticalGroupFitsWrappedTextAndFollowsChanges) {
    auto& canvas = MakeCanvas();
    auto& column = MakeRect("column", canvas.transform(), {100, 10}, {0, 0}, {0.5f, 1});
    column.SetPivot({0.5f, 1});
    auto& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
    group.SetPadding({0, 0, 10, 10});
    group.SetSpacing(5);
    group.SetChildForceExpandHeight(false);
    column.gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<Text*> texts;
    for (const char* s : {"ab", "abcdefghijkl"}) {
        auto& go = GameObject::Create<RectTransform>(s, &column);
        auto& t = go.AddComponent<Text>();
        t.SetFontSize(20); // 10 units a character, 20 a line: ten characters fit the width
        t.SetText(s);
        texts.push_back(&t);
    }
    Canvas::ForceUpdateCanvases();
    // The long text wraps at the width the horizontal pass gave it: two lines.
    EXPECT_NEAR(column.sizeDelta().y, 10 + 20 + 5 + 40 + 10, 1e-3f);
    ExpectPlaced(column, {{0, 10, 100, 20}, {0, 35, 100, 40}}, "wrapped");

    texts[0]->SetText("abcdefghijklmnopqrstu"); // three lines
    EXPECT_NEAR(column.sizeDelta().y, 85, 1e-3f) << "nothing moves before the next update";
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(column.sizeDelta().y, 10 + 60 + 5 + 40 + 10, 1e-3f);

    texts[1]->gameObject().SetActive(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(column.sizeDelta().y, 10 + 60 + 10, 1e-3f);

    auto& added = GameObject::Create<RectTransform>("added", &column);
    added.AddComponent<LayoutElement>().SetPreferredHeight(7);
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_NEAR(column.sizeDelta().y, 10 + 60 + 5 + 7 + 10, 1e-3f);
}

TEST_F(LayoutTest, GridFillsCellsFromItsStartCorner) {
    struct Case {
        const char* name;
        GridLayoutGroup::Constraint constraint;
        int count;
        GridLayoutGroup::Corner corner;
        int columns, rows;    // of the block
        int preferredColumns; // what the group asks for
    };
    const Case cases[] = {
        {"three columns", GridLayoutGroup::Constraint::FixedColumnCount, 3, GridLayoutGroup::Corner::UpperLeft, 3, 3, 3},
        {"three columns from lower right", GridLayoutGroup::Constraint::FixedColumnCount, 3, GridLayoutGroup::Corner::LowerRight, 3, 3, 3},
        {"two rows", GridLayoutGroup::Constraint::FixedRowCount, 2, GridLayoutGroup::Corner::UpperLeft, 4, 2, 4},
        // 200 wide, 5 padding, 60 a cell with its spacing: three fit. It asks for a square: ceil(sqrt(7)).
        {"as many as fit", GridLayoutGroup::Constraint::Flexible, 0, GridLayoutGroup::Corner::UpperLeft, 3, 3, 3},
    };
    for (const auto& c : cases) {
        auto& canvas = MakeCanvas();
        auto& grid = MakeRect("grid", canvas.transform(), {200, 300});
        auto& g = grid.gameObject().AddComponent<GridLayoutGroup>();
        g.SetPadding({5, 0, 5, 0});
        g.SetCellSize({50, 40});
        g.SetSpacing({10, 5});
        g.SetConstraint(c.constraint);
        if (c.count > 0) g.SetConstraintCount(c.count);
        g.SetStartCorner(c.corner);
        for (int i = 0; i < 7; ++i) GameObject::Create<RectTransform>("cell", &grid);
        Canvas::ForceUpdateCanvases();
        auto placed = Placed(grid);
        ASSERT_EQ(placed.size(), 7u);
        for (int i = 0; i < 7; ++i) {
            int col = i % c.columns, row = i / c.columns;
            if (c.corner == GridLayoutGroup::Corner::LowerRight) {
                col = c.columns - 1 - col;
                row = c.rows - 1 - row;
            }
            UITest::ExpectRect(placed[static_cast<std::size_t>(i)], {5 + 60.0f * static_cast<float>(col), 5 + 45.0f * static_cast<float>(row), 50, 40},
                               c.name);
        }
        auto pc = static_cast<float>(c.preferredColumns);
        EXPECT_NEAR(g.preferredWidth(), 5 + 50 * pc + 10 * (pc - 1), 1e-3f) << c.name;
        EXPECT_NEAR(g.preferredHeight(), 5 + 40.0f * static_cast<float>(c.rows) + 5.0f * static_cast<float>(c.rows - 1), 1e-3f) << c.name;
        Destroy(&canvas.gameObject());
        StepFrames(1);
    }
}

} // namespace
