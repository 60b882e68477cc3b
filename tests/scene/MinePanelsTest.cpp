// The mine in the real main scene, pressed the way a player does: the battle screen's
// button opens it, cells dig with the axe, bombs aim then fire, the placement buttons,
// the claims, and the managers that keep counting while the panel is closed.
#include "scene/MinePanels.h"

#include <cmath>

#include "MainSceneFixture.h"
#include "battle/LootItem.h"
#include "battle/LootSpawner.h"
#include "battle/ParticleEffect.h"
#include "engine/Animation.h"
#include "engine/ui/Sprite.h"
#include "mine/MineTool.h"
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

// Loot pieces flying now, under the panel's loot layer.
std::vector<LootItem*> Flying(const engine::Object& layer) {
    std::vector<LootItem*> out;
    for (const auto& c : layer.children())
        if (auto* item = c->GetComponent<LootItem>(); item && c->activeSelf()) out.push_back(item);
    return out;
}

TEST_F(MinePanelsTest, DugLootFliesFromTheCellToItsCurrencyPoint) {
    Boot();
    Open();
    MineCell* cell = Diggable();
    ASSERT_NE(cell, nullptr);
    const struct {
        int item; // in the repository's catalogue
        const char* point;
        const char* look;
    } rows[] = {{4, "FireflyIcon/Point", "firefly"}, {8, "Tool_Shears/Button/Icon/Point", "mine_shears"}};
    // The same cell twice, as a recycled row would bring it back: its spawner sends only
    // the new pieces, never the ones that arrived and are gone.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        cell->SetData(Mine()->Item(row.item), EnumData::MineCellState::open);
        cell->_isStrone = false; // one blow digs it
        const engine::Vec2 from = cell->_lootSpawner->object()->position();
        Tap(*cell->_button);
        Step(0.4);
        ASSERT_TRUE(cell->_isEmpty);
        const std::vector<LootItem*> pieces = Flying(*Panel()->Find("Loot"));
        ASSERT_EQ(static_cast<int>(pieces.size()), Mine()->Item(row.item)._spawnCount);
        const engine::Vec2 to = Panel()->Find(row.point)->position();
        for (LootItem* piece : pieces) {
            EXPECT_EQ(piece->_inventPosition, to);
            EXPECT_EQ(piece->object()->GetComponent<engine::ui::Sprite>()->id, row.look);
            // They pop out around the cell first.
            const engine::Vec2 at = piece->object()->position();
            EXPECT_LT(std::abs(at.x - from.x) + std::abs(at.y - from.y), 80);
        }
        Step(3);
        EXPECT_TRUE(Flying(*Panel()->Find("Loot")).empty()); // arrived and gone
    }
}

TEST_F(MinePanelsTest, GemsPopTheirPointInWhileTheyComeAndAnAxeSwingsAtTheCell) {
    Boot();
    Open();
    MineCell* cell = Diggable();
    ASSERT_NE(cell, nullptr);
    cell->SetData(Mine()->Item(5), EnumData::MineCellState::open); // gem ore
    cell->_isStrone = false;
    engine::Object* gem = Panel()->Find("GemPoint");
    engine::Object* axe = Panel()->Find("Work_Axe");
    ASSERT_FALSE(gem->activeSelf());
    Tap(*cell->_button);
    Step(0.1);
    // The axe works where it was aimed, until its track ends.
    ASSERT_TRUE(axe->activeSelf());
    EXPECT_EQ(axe->position(), Centre(*cell->_button));
    EXPECT_EQ(axe->GetComponent<engine::SkeletonAnimation>()->currentTrack(), "start");
    Step(0.5); // the blow at 0.25 s, the point 0.3 s after
    EXPECT_FALSE(axe->activeSelf());
    EXPECT_TRUE(gem->activeSelf());
    EXPECT_EQ(Flying(*Panel()->Find("Loot")).front()->_inventPosition, gem->position());
    Step(2.1);
    EXPECT_FALSE(gem->activeSelf());
}

TEST_F(MinePanelsTest, ABombBlowsUpEveryCellItReachesAndDugItemsRaiseDust) {
    Boot();
    Open();
    MineCell* target = Mine()->cells()[20];
    Mine()->cells()[14]->SetData(Mine()->Item(1), EnumData::MineCellState::full); // dirt, locked
    Mine()->cells()[26]->SetData(Mine()->Item(0), EnumData::MineCellState::full); // empty rock
    Tap(*P<Button>("Tool_Bomb/Button"));
    Tap(*target->_button);
    Tap(*target->_button);
    engine::Object* bomb = Panel()->Find("Work_Bomb");
    EXPECT_TRUE(bomb->activeSelf());
    EXPECT_EQ(bomb->position(), Centre(*target->_button));
    Step(0.6); // the three rings have landed
    std::vector<int> reached;
    for (const auto& ring : MineTool::Reach(EnumData::CurrencyType::bomb, 20))
        reached.insert(reached.end(), ring.begin(), ring.end());
    int blasts = 0;
    for (int p = 0; p < MineManager::kCells; ++p)
        blasts += Mine()->cells()[static_cast<size_t>(p)]->_explosionEffect->isPlaying() ? 1 : 0;
    EXPECT_EQ(blasts, static_cast<int>(reached.size()));
    for (int p : reached) EXPECT_TRUE(Mine()->cells()[static_cast<size_t>(p)]->_explosionEffect->isPlaying()) << p;
    EXPECT_TRUE(Mine()->cells()[14]->_clearEffect->isPlaying());
    EXPECT_FALSE(Mine()->cells()[26]->_clearEffect->isPlaying()); // empty rock raises none
    Step(1);
    EXPECT_FALSE(bomb->activeSelf());
    EXPECT_FALSE(Mine()->cells()[14]->_explosionEffect->object()->activeSelf());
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
