// Every widget of every panel, modal and pop-up of the main scene lies on the portrait
// canvas, so nothing of a screen is cut off at the window's edge.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Widget.h"

namespace {

using PanelsOnCanvasTest = MainSceneFixture;

// Whether `o` or a parent below `panel` is placed later or elsewhere: a row of a list
// (rows scroll past the list's edges and are cut there), a template (placed when it is
// cloned) or a loot piece (placed where the loot flies from).
bool PlacedLater(const engine::Object* o, const engine::Object* panel) {
    for (; o && o != panel; o = o->parent()) {
        if (o->name().find("Template") != std::string::npos) return true;
        if (o->name() == "Piece" && o->parent() && o->parent()->name() == "Loot") return true;
        if (o->parent() && o->parent()->GetComponent<engine::ui::ScrollList>()) return true;
    }
    return false;
}

// Overhangs known and left for the screen's own change: each is named here so that none
// is added unnoticed.
const std::set<std::string> kKnownOverhangs = {
    // The first perk's tooltip is set 40 points left of its perk, 20 over the canvas's edge.
    "Canvas/Panels/HeroesPanel/Content/PerkView/Perk_0/Tooltip",
};

std::string PathOf(const engine::Object* o) {
    std::string path;
    for (; o && o->parent(); o = o->parent()) path = "/" + o->name() + path;
    return path.empty() ? path : path.substr(1);
}

bool KnownOverhang(const engine::Object* o) {
    for (; o; o = o->parent())
        if (kKnownOverhangs.count(PathOf(o))) return true;
    return false;
}

TEST_F(PanelsOnCanvasTest, EveryWidgetOfEveryPanelLiesOnTheCanvas) {
    Boot();
    int panels = 0;
    for (const char* layer : {"Canvas/Panels", "Canvas/Modals", "Canvas/Popups"}) {
        engine::Object* parent = Find(layer);
        ASSERT_TRUE(parent) << layer;
        for (const auto& child : parent->children()) {
            engine::Object* panel = child.get();
            SCOPED_TRACE(std::string(layer) + "/" + panel->name());
            std::vector<engine::ui::Widget*> widgets;
            panel->GetComponentsInChildren<engine::ui::Widget>(widgets, true);
            ++panels;
            EXPECT_FALSE(widgets.empty());
            for (engine::ui::Widget* w : widgets) {
                if (PlacedLater(w->object(), panel) || KnownOverhang(w->object())) continue;
                EXPECT_TRUE(OnCanvas(*w));
            }
        }
    }
    EXPECT_GE(panels, 20);
}

} // namespace
