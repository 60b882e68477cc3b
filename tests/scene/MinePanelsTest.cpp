// The mine in the real main scene, pressed the way a player does: the battle screen's
// button opens it, cells dig with the axe, bombs aim then fire, the placement buttons,
// the claims, and the managers that keep counting while the panel is closed.
#include "scene/MinePanels.h"

#include "MainSceneFixture.h"
#include "balance/DataCalculation.h"
#include "core/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "mine/DepthManager.h"
#include "engine/ui/Text.h"
#include "mine/MineCell.h"
#include "mine/MineManager.h"
#include "scene/MainScreen.h"

namespace {

using engine::ui::Button;
using engine::ui::Text;

class MinePanelsTest : public MainSceneFixture {
protected:
    MineManager* Mine() const { return Get<MineManager>("Managers/Mine"); }
    // A modal panel sits on the backdrop while it shows and in its layer otherwise.
    engine::Object* Modal(const std::string& name) const {
        engine::Object* o = Find("Canvas/Backdrop/" + name);
        return o ? o : Find("Canvas/Modals/" + name);
    }
    engine::Object* Panel() const { return Modal("MinePanel"); }
    template <class T> T* P(const std::string& path) const {
        engine::Object* o = Panel()->Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    void Open() {
        Button* open = Get<Button>("Canvas/MineButton");
        ASSERT_NE(open, nullptr);
        Tap(*open);
        Step(2); // a new mine scrolls down to its first generated rows
        ASSERT_TRUE(Panel()->activeInHierarchy());
    }
    // The first cell that is open and not dug, of a plain item that is no stone.
    MineCell* Diggable() const {
        for (MineCell* c : Mine()->cells()) {
            const MineItem& it = c->item();
            if (c->isOpen && !c->isClear && !it._isStone && !it._isRoom && !it._isChest) return c;
        }
        return nullptr;
    }
    Text* ToolCount(const char* tool) const { return P<Text>(std::string("Tool_") + tool + "/Button/Count"); }
};

TEST_F(MinePanelsTest, TheBattleScreenButtonOpensTheMineLaidOutOnTheCanvas) {
    Boot();
    Open();
    const engine::Rect canvas{0, 0, 540, 960};
    const engine::Rect panel = P<engine::ui::Image>("Back")->screenRect();
    for (MineCell* c : Mine()->cells()) {
        const engine::Rect r = c->_button->screenRect();
        EXPECT_TRUE(panel.Contains({r.x, r.y}) && panel.Contains({r.x + r.w - 1, r.y + r.h - 1}));
    }
    for (const char* t : {"Axe", "Bomb", "Shears"}) {
        const engine::Rect r = P<Button>(std::string("Tool_") + t + "/Button")->screenRect();
        EXPECT_TRUE(canvas.Contains({r.x + r.w - 1, r.y + r.h - 1})) << t;
    }
    EXPECT_EQ(ToolCount("Axe")->text, "60/60");
    EXPECT_EQ(ToolCount("Bomb")->text, "x2");
    // Esc closes it like every modal panel.
    EXPECT_TRUE(scene::PressKey(host->root(), "Escape"));
    Step(0.1);
    EXPECT_FALSE(Panel()->activeInHierarchy());
}

TEST_F(MinePanelsTest, ATapDigsWithTheAxeAndABombAimsBeforeItFires) {
    Boot();
    Open();
    MineCell* cell = Diggable();
    ASSERT_NE(cell, nullptr);
    Tap(*cell->_button);
    Step(1);
    EXPECT_TRUE(cell->_isEmpty);
    EXPECT_EQ(GameData::mineData->axe, 59);
    EXPECT_EQ(ToolCount("Axe")->text, "59/60");
    EXPECT_EQ(P<Text>("Quest/Progress")->text.substr(0, 2), "1/");

    Tap(*P<Button>("Tool_Bomb/Button"));
    MineCell* target = Mine()->cells()[20];
    Tap(*target->_button);
    Step(1);
    EXPECT_EQ(GameData::mineData->bomb, 2); // aimed only: the reach shows
    EXPECT_TRUE(target->_selectFrame->activeSelf());
    Tap(*target->_button);
    Step(1);
    EXPECT_EQ(GameData::mineData->bomb, 1);
    EXPECT_FALSE(target->_selectFrame->activeSelf());
    EXPECT_TRUE(Mine()->isDefault());
}

TEST_F(MinePanelsTest, ShearsDraggedOntoACellShowTheirReachAndCutWhereTheyAreLetGo) {
    Boot();
    Open();
    Button* shears = P<Button>("Tool_Shears/Button");
    MineCell* first = Mine()->cells()[26];
    MineCell* target = Mine()->cells()[28];
    pointer.Press(0, Centre(*shears));
    pointer.Move(0, Centre(*first->_button));
    EXPECT_TRUE(Mine()->cells()[2]->_selectFrame->activeSelf()); // the column over the finger
    EXPECT_TRUE(P<engine::ui::Image>("Drag_Shears")->object()->activeSelf());
    pointer.Move(0, Centre(*target->_button));
    EXPECT_FALSE(Mine()->cells()[2]->_selectFrame->activeSelf());
    EXPECT_TRUE(Mine()->cells()[4]->_selectFrame->activeSelf());
    pointer.Release(0, Centre(*target->_button));
    Step(2);
    EXPECT_EQ(GameData::mineData->shears, 1);
    EXPECT_FALSE(P<engine::ui::Image>("Drag_Shears")->object()->activeSelf());
    // A drag let go over no cell uses nothing.
    pointer.Press(0, Centre(*shears));
    pointer.Move(0, Centre(*target->_button));
    pointer.Release(0, {270, 30});
    Step(2);
    EXPECT_EQ(GameData::mineData->shears, 1);
    EXPECT_FALSE(Mine()->cells()[4]->_selectFrame->activeSelf());
}

TEST_F(MinePanelsTest, WithNoAxeTheNoAxePanelOffersItsPlacement) {
    Boot();
    Open();
    GameData::mineData->axe = 0;
    MineCell* cell = Diggable();
    ASSERT_NE(cell, nullptr);
    Tap(*cell->_button);
    Step(0.5);
    ASSERT_TRUE(Modal("NoAxePanel")->activeInHierarchy());
    Button* watch = Modal("NoAxePanel")->Find("Watch")->GetComponent<Button>();
    Tap(*watch);
    Step(0.5);
    EXPECT_EQ(GameData::mineData->axe, 10);
    EXPECT_EQ(GameData::mineData->axeAD, 1);
    EXPECT_EQ(Modal("NoAxePanel")->Find("Watch/Count")->GetComponent<Text>()->text, "1/2");
    EXPECT_FALSE(Modal("NoAxePanel")->activeInHierarchy());
    EXPECT_TRUE(Panel()->activeInHierarchy());
}

TEST_F(MinePanelsTest, AxesKeepComingWhileThePanelIsClosed) {
    Boot();
    GameData::mineData->axe = 10;
    GameData::mineData->axeRemaining = 3;
    Step(4);
    EXPECT_EQ(GameData::mineData->axe, 11);
    Open();
    EXPECT_EQ(ToolCount("Axe")->text, "11/60");
    EXPECT_TRUE(P<Text>("AxeTimer")->object()->activeSelf());
}

TEST_F(MinePanelsTest, ADepthRewardIsClaimedOnceFromItsButton) {
    Boot();
    Open();
    Button* claim = P<Button>("Depth/Claim");
    const int before = GameData::mineData->indexDepthReward;
    GameData::mineData->depth = 10000;
    Mine()->_depthManager->Init();
    Step(0.2);
    EXPECT_TRUE(claim->interactable);
    EXPECT_TRUE(Find("Canvas/MineButton/Badge")->activeSelf());
    Tap(*claim);
    Step(0.2);
    EXPECT_EQ(GameData::mineData->indexDepthReward, before + 1);
}

} // namespace

namespace {

TEST_F(MinePanelsTest, TheBuiltInPlayerDigsItsFullAxesAndClosesTheMine) {
    scene::HostConfig cfg = TestHostConfig(prefs, sink);
    host = std::make_unique<scene::GameHost>(cfg);
    host->Start();
    for (int i = 0; i < 600 && !host->mainSceneReady(); ++i) host->Frame(kFrame);
    ASSERT_TRUE(host->mainSceneReady());
    Step(600);
    MineManager* mine = Mine();
    EXPECT_GT(mine->toolsUsed[0], 40); // the full stock, dug
    EXPECT_GE(mine->toolsUsed[1], 2);  // both bombs, and the free ones after
    EXPECT_LT(GameData::mineData->axe, 10);
    EXPECT_GT(GameData::mineData->depth, 3);
    EXPECT_FALSE(Panel()->activeInHierarchy()); // closed again once nothing is left to do
    EXPECT_NE(scene::MineReportText(host->root()).find("mine: depth"), std::string::npos);
}

} // namespace
