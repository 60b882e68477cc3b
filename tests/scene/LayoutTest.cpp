// Panel layout arithmetic and placement.
#include "scene/Layout.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

using engine::Rect;
using scene::Layout;

// Checks rectangle arithmetic with worked numbers, then that widgets built from such rectangles
// land on them. Rectangles are x, y, width, height, with y growing downwards.
TEST(LayoutTest, AnchorsInsetsAndPlacement) {
    const Layout panel({20, 100, 500, 800});
    // Side insets run left, top, right, bottom: 500 - 1 - 3 = 496 wide. Equal anchors give a line
    // that the offsets open up: the bottom edge at 900 with -60 and -10 spans 840 to 890. An inset
    // of 300 would leave a width of -100, which is held at 0.
    struct Row {
        const char* what;
        Rect got, want;
    } rows[] = {
        {"inset", panel.Inset(10).rect(), {30, 110, 480, 780}},
        {"inset sides", panel.Inset(1, 2, 3, 4).rect(), {21, 102, 496, 794}},
        {"stretch top half", panel.Anchor({0, 0}, {1, 0.5f}), {20, 100, 500, 400}},
        {"stretch with offsets", panel.Anchor({0, 1}, {1, 1}, {10, -60}, {-10, -10}), {30, 840, 480, 50}},
        {"top right", panel.Place({100, 50}, Layout::kTopRight), {420, 100, 100, 50}},
        {"centre", panel.Place({100, 50}, Layout::kCenter), {220, 475, 100, 50}},
        {"bottom left nudged", panel.Place({100, 50}, Layout::kBottomLeft, {5, -5}), {25, 845, 100, 50}},
        {"over-inset is empty", panel.Inset(300).rect(), {320, 400, 0, 200}},
    };
    for (auto& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(r.got, r.want);
    }
}

// Each cut shrinks what the next one sees, gap included, so order matters: after the top and
// bottom bands, the side bands are only 960 - 110 - 120 = 730 high.
TEST(LayoutTest, BandsCutOffTheEdgesAndLeaveTheRest) {
    Layout l({0, 0, 540, 960});
    EXPECT_EQ(l.TakeTop(100, 10), (Rect{0, 0, 540, 100}));
    EXPECT_EQ(l.TakeBottom(120), (Rect{0, 840, 540, 120}));
    EXPECT_EQ(l.TakeLeft(40, 5), (Rect{0, 110, 40, 730}));
    EXPECT_EQ(l.TakeRight(60), (Rect{480, 110, 60, 730}));
    EXPECT_EQ(l.rect(), (Rect{45, 110, 435, 730}));
    // A band taller than what is left takes what is left.
    Layout small({0, 0, 100, 30});
    EXPECT_EQ(small.TakeTop(50), (Rect{0, 0, 100, 30}));
    EXPECT_EQ(small.rect().h, 0);
}

TEST(LayoutTest, RowsColumnsGridsAndLists) {
    const Layout bar({0, 860, 540, 100});
    auto cells = bar.Row(6, 12);
    ASSERT_EQ(cells.size(), 6u);
    // Five gaps of 12 leave 480 of the 540, so each of six cells gets 80 and the second starts at
    // 92.
    EXPECT_FLOAT_EQ(cells[0].w, 80);
    EXPECT_FLOAT_EQ(cells[1].x, 92);
    EXPECT_FLOAT_EQ(cells[5].x + cells[5].w, 540);
    auto weighted = bar.Row({1, 2, 1});
    // Weights share the width: 540 * 2 / 4 = 270, after a first cell of 135.
    EXPECT_FLOAT_EQ(weighted[1].w, 270);
    EXPECT_FLOAT_EQ(weighted[2].x, 405);
    auto rows = Layout({0, 0, 100, 300}).Column(3, 0);
    EXPECT_EQ(rows[2], (Rect{0, 200, 100, 100}));
    EXPECT_TRUE(bar.Row(0).empty());

    auto grid = Layout({0, 0, 320, 1000}).Grid(3, 7, 100, 10, 20);
    ASSERT_EQ(grid.size(), 7u);
    // Item 4 is row 1, column 1. Columns are (320 - 2 * 10) / 3 = 100 wide, so it starts at 110
    // across and 120 down.
    EXPECT_EQ(grid[4], (Rect{110, 120, 100, 100}));
    EXPECT_EQ(grid[6], (Rect{0, 240, 100, 100}));

    auto list = Layout({10, 50, 300, 400}).ListOf(5, 80, 10);
    EXPECT_EQ(list.items[3], (Rect{10, 320, 300, 80}));
    // Five rows and four gaps make 440, more than the 400 available: rows keep their height and
    // the content overflows.
    EXPECT_FLOAT_EQ(list.contentHeight, 440);
    EXPECT_FLOAT_EQ(Layout({0, 0, 1, 1}).ListOf(0, 80).contentHeight, 0);
}

TEST(LayoutTest, PlacedWidgetsSitWhereTheRectangleSaysUnderAnyParent) {
    engine::Object root("Root");
    engine::Object* panel = Layout::AddObject(root, "Panel", {100, 200, 300, 300});
    panel->localScale = {1, 1};
    auto* img = Layout::AddImage(*panel, "Icon", {120, 260, 64, 64}, "gem");
    // Rectangles are given in screen space, so the parent's origin is subtracted: 120 - 100 and
    // 260 - 200.
    EXPECT_EQ(img->object()->localPosition, (engine::Vec2{20, 60}));
    EXPECT_EQ(img->screenRect(), (Rect{120, 260, 64, 64}));
    EXPECT_EQ(Layout::Of(*img).rect(), (Rect{120, 260, 64, 64}));
    auto* b = Layout::AddButton(*panel, "Ok", {150, 400, 200, 60}, "button_green", "OK", 28);
    auto* label = b->object()->Find("Label")->GetComponent<engine::ui::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "OK");
    EXPECT_EQ(label->screenRect(), b->screenRect());
    // The label covers the whole button, so it must not take presses meant for it.
    EXPECT_FALSE(label->raycastTarget);
}

} // namespace
