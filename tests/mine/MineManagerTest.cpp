// The mine field: generation, restoring, opening chains, each tool's reach and cost, rooms,
// chests and the scroll to a new row.
#include "mine/MineManager.h"

#include <map>

#include "engine/Assets.h"
#include "engine/Json.h"
#include "mine/MineFixture.h"

namespace {

// Drives a mine of 60 cells, six to a row, through building, digging, scrolling and restoring, and
// checks the cells on screen against the saved items in GameData::mineData. A typical test builds
// a field, lets it settle, overwrites it with Fill and then Set, and acts through Use, Unlock or
// OnClick. Position p stands for row p / 6 and column p % 6, so 14 is row 2, column 2. GameData is
// shared state that outlives a single Build, so tests that build twice call Restart in between and
// put the saved data in place before building again.
class MineManagerTest : public MineFixture {
protected:
    // A room part paying 4 gems when tapped.
    static MineItem RoomPart(int index) {
        MineItem part;
        // The index doubles as the part's place in the item list, since cells and room layouts
        // refer to items by number. Callers therefore push RoomPart(4) right after the four small
        // items, and RoomPart(5) after a room that took index 4.
        part._index = index;
        part._isRoom = true;
        part._icon = {"part"};
        part._reward = Currency(EnumData::CurrencyType::gems);
        part._count = 4;
        return part;
    }
};

// Reach returns groups of cells, and both the order of the groups and the order inside a group are
// compared. For the bomb, group n holds the cells n steps away counted along rows and columns:
// from 14 (row 2, column 2), cell 7 is one up and one left, so it falls in the second ring. An aim
// outside the grid, such as 60, yields no groups.
TEST(MineToolReach, EachToolReachesItsCellsInBlowOrder) {
    using CT = EnumData::CurrencyType;
    struct Case {
        CT type;
        int position;
        // The outer vector is the sequence of blows, an inner one the cells struck together. The
        // last blow of the shears widens in row 6: column 3 ends with 39 and its side neighbours
        // 38 and 40, while columns 0 and 5 have one neighbour each.
        std::vector<std::vector<int>> reach;
    };
    const Case cases[] = {
        {CT::axe, 14, {{14}}},
        {CT::bomb, 14, {{14}, {8, 13, 15, 20}, {2, 7, 9, 12, 16, 19, 21, 26}}},
        // A corner keeps only the ring cells inside the grid.
        {CT::bomb, 0, {{0}, {1, 6}, {2, 7, 12}}},
        {CT::bomb, 59, {{59}, {53, 58}, {47, 52, 57}}},
        // Shears cut the whole column from row 0 to row 6, whatever row was aimed at.
        {CT::shears, 45, {{3}, {9}, {15}, {21}, {27}, {33}, {39, 38, 40}}},
        {CT::shears, 0, {{0}, {6}, {12}, {18}, {24}, {30}, {36, 37}}},
        {CT::shears, 5, {{5}, {11}, {17}, {23}, {29}, {35}, {41, 40}}},
        {CT::bomb, 60, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " at " + std::to_string(c.position));
        EXPECT_EQ(MineTool::Reach(c.type, c.position), c.reach);
    }
}

TEST_F(MineManagerTest, LootGoesToTheFirstPointOfItsCurrencyAndBadgePointsPopIn) {
    Build(SmallItems());
    EXPECT_EQ(mine->GetCurrencyPoint(CT::fireFly), nullptr); // no points: no loot flies
    // Axe appears twice so that the lookup has a choice: it must return point 1, not point 5.
    // Coins has no point here and falls back to point 0.
    const CT kinds[] = {CT::fireFly, CT::axe, CT::bomb, CT::shears, CT::gems, CT::axe};
    std::vector<engine::Object*> points;
    for (CT t : kinds) {
        points.push_back(Scene().CreateChild("Point"));
        mine->_poins.push_back({t, points.back()});
    }
    // Being inactive is what makes this point a badge. Points that are already showing are
    // returned as they are and stay visible.
    points[4]->SetActive(false);
    const struct {
        CT type;
        size_t point;
    } rows[] = {{CT::fireFly, 0}, {CT::axe, 1}, {CT::shears, 3}, {CT::coins, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        EXPECT_EQ(mine->GetCurrencyPoint(row.type), points[row.point]);
    }
    Step(1);
    for (engine::Object* p : points) EXPECT_EQ(p->activeSelf(), p != points[4]); // nothing popped in
    // The fifth point is a badge: 0.3 s later it shows, and hides 2 s after that.
    EXPECT_EQ(mine->GetCurrencyPoint(CT::gems), points[4]);
    // Time since the request runs 0.2, 0.4, 2.3 and 2.5 s over the next checks. They bracket the
    // appearance at 0.3 s and the disappearance about 2 s later.
    Step(0.2);
    EXPECT_FALSE(points[4]->activeSelf());
    Step(0.2);
    EXPECT_TRUE(points[4]->activeSelf());
    Step(1.9);
    EXPECT_TRUE(points[4]->activeSelf());
    Step(0.2);
    EXPECT_FALSE(points[4]->activeSelf());
    // Asked again while it shows, it hides at once when its 0.3 s are up.
    mine->GetCurrencyPoint(CT::gems);
    Step(0.4);
    ASSERT_TRUE(points[4]->activeSelf());
    mine->GetCurrencyPoint(CT::gems);
    Step(0.4);
    EXPECT_FALSE(points[4]->activeSelf());
}

// Builds with the default items instead of the small set, so the checks hold for whatever field is
// generated: they name the size, the starting stocks and the opened top cells, not particular
// items.
TEST_F(MineManagerTest, ANewMineHasItsStocksAndOpensFromTheTop) {
    Build();
    Settle();
    const MineData& m = *GameData::mineData;
    EXPECT_EQ(m.items.size(), 60u);
    EXPECT_EQ(m.axe, DataCalculation::AxeCount());
    EXPECT_EQ(m.bomb, 2);
    EXPECT_EQ(m.shears, 2);
    EXPECT_EQ(m.axeAD, 2);
    EXPECT_GE(m.depth, 1);
    EXPECT_FALSE(mine->isMoveContent());
    // The rock chain has opened the top row and reached generated rows below.
    for (int p = 0; p < 5; ++p) EXPECT_TRUE(Cell(p)->isOpen) << p;
    int openItems = 0;
    // Item 0 is empty rock, which passes the opening on to its neighbours. An open cell with
    // another item shows that the chain ran until it met something to dig.
    for (int p = 0; p < 60; ++p) openItems += Cell(p)->isOpen && Cell(p)->_item != 0;
    EXPECT_GT(openItems, 0);
}

// The bomb is used first so that the saved field mixes dug, open and locked cells. Both the saved
// items and the look of the cells are compared, because a restore could keep the data and still
// draw a cell wrongly.
TEST_F(MineManagerTest, ARestartShowsEveryCellAsItWas) {
    Build();
    Settle();
    Use(EnumData::CurrencyType::bomb, 20);
    Settle();
    // This has to be a copy: the saved pointer below refers to the same MineData that the second
    // Build works on, so comparing through it would compare the data with itself.
    const std::vector<MineItemData> before = GameData::mineData->items;
    std::vector<std::pair<bool, bool>> looks;
    for (int p = 0; p < 60; ++p) looks.push_back({Cell(p)->isOpen, Cell(p)->_isEmpty});
    auto saved = GameData::mineData;
    Restart();
    // The seed is set to a value of its own before the second Build, so the match has to come from
    // the saved items and not from replaying the random numbers that made the first field.
    engine::Random::InitState(777);
    GameData::mineData = saved;
    Build();
    for (int p = 0; p < 60; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(GameData::mineData->items[static_cast<size_t>(p)].index, before[static_cast<size_t>(p)].index);
        EXPECT_EQ(GameData::mineData->items[static_cast<size_t>(p)].state, before[static_cast<size_t>(p)].state);
        EXPECT_EQ(Cell(p)->isOpen, looks[static_cast<size_t>(p)].first);
        EXPECT_EQ(Cell(p)->_isEmpty, looks[static_cast<size_t>(p)].second);
    }
}

// A use costs one tool however many cells it strikes, while the quest credit depends on the tool:
// 1 for an axe, 3 for a bomb or shears. An axe on a locked cell neither costs nor credits
// anything, yet one that merely cracks a stone does both. Bomb and shears work on locked cells
// too.
TEST_F(MineManagerTest, ToolsCostOneAndCountTowardTheQuest) {
    using CT = EnumData::CurrencyType;
    struct Case {
        const char* name;
        CT tool;
        int aimed;
        State aimedState;
        int item;
        int axeCost, bombCost, shearsCost, credit;
        std::vector<int> cleared; // cells dug by the action
        State after;              // the aimed cell's saved state afterwards
    };
    const Case cases[] = {
        {"axe on open dirt", CT::axe, 14, State::open, 1, 1, 0, 0, 1, {14}, State::clear},
        {"axe on a locked cell", CT::axe, 14, State::full, 1, 0, 0, 0, 0, {}, State::full},
        {"axe on a stone cracks it", CT::axe, 14, State::open, 2, 1, 0, 0, 1, {}, State::damaged},
        {"bomb on a stone clears it",
         CT::bomb,
         14,
         State::full,
         2,
         0,
         1,
         0,
         3,
         {14, 8, 13, 15, 20, 2, 7, 9, 12, 16, 19, 21, 26},
         State::clear},
        {"shears cut the column", CT::shears, 3, State::full, 1, 0, 0, 1, 3, {3, 9, 15, 21, 27, 33}, State::clear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        engine::Random::InitState(5);
        Build(SmallItems());
        Settle();
        // Fill comes before Set because it writes the whole field and would overwrite the aimed
        // cell. The surroundings start locked, so a cell that ends up empty was dug by this
        // action.
        Fill(c.item, State::full);
        Set(c.aimed, c.item, c.aimedState);
        MineData& m = *GameData::mineData;
        // With 5 of each tool, a cost shows as the difference from 5, and a charge to the wrong
        // stock shows as well.
        m.axe = m.bomb = m.shears = 5;
        m.axeUsed = 0;
        m.depth = 1;
        Use(c.tool, c.aimed);
        EXPECT_EQ(m.axe, 5 - c.axeCost);
        EXPECT_EQ(m.bomb, 5 - c.bombCost);
        EXPECT_EQ(m.shears, 5 - c.shearsCost);
        EXPECT_EQ(m.axeUsed, c.credit);
        EXPECT_EQ(SavedState(c.aimed), static_cast<int>(c.after));
        for (int p : c.cleared) EXPECT_TRUE(Cell(p)->_isEmpty) << p;
        // The manager must be back in its idle state after every action, including the refused
        // one, or the next tool could not be used.
        EXPECT_TRUE(mine->toolIsRady);
        EXPECT_TRUE(mine->isDefault());
    }
}

// A stone goes from open to damaged to clear, and the neighbours open at the last step, not at the
// crack. Both blows are paid for, so 5 axes become 3.
TEST_F(MineManagerTest, AStoneTakesTwoAxesAndTheNeighboursOpen) {
    Build(SmallItems());
    Settle();
    Fill(1, State::full);
    Set(14, 2, State::open);
    GameData::mineData->axe = 5;
    Use(EnumData::CurrencyType::axe, 14);
    EXPECT_EQ(SavedState(14), static_cast<int>(State::damaged));
    EXPECT_FALSE(Cell(13)->isOpen);
    Use(EnumData::CurrencyType::axe, 14);
    EXPECT_EQ(SavedState(14), static_cast<int>(State::clear));
    EXPECT_EQ(GameData::mineData->axe, 3);
    for (int p : {8, 13, 15, 20}) EXPECT_TRUE(Cell(p)->isOpen) << p;
}

// The ore pays 2 fireflies; research adds its share of them, rounded down.
TEST_F(MineManagerTest, DiggingOreGrantsItsRewardWithTheResearchShare) {
    struct Case {
        double share;
        int fireflies;
    } cases[] = {
        {0, 2},    // no research
        {0.8, 3},  // 1.6 more: one (to the nearest it would be two)
        {0.25, 2}, // half a firefly more: none (rounded up or to the nearest, one)
        {1, 4},    // twice as many
    };
    Build(SmallItems());
    Settle();
    Fill(1, State::full);
    int cell = 14;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        // The ore is placed afresh for each share, at 14, 16, 18 and 20. Stock and fireflies are
        // reset too, so a result is one dig's pay: with a share of 0.8, 2 * 0.8 = 1.6 is cut to 1
        // and gives 3.
        Set(cell, 3, State::open);
        GameData::mineData->firefly = 0;
        GameData::mineData->axe = 5;
        GameData::fireflyMult = c.share;
        Use(EnumData::CurrencyType::axe, cell);
        EXPECT_EQ(GameData::mineData->firefly, c.fireflies);
        cell += 2; // a cell of its own, clear of the last one's neighbours' rewards
    }
}

TEST_F(MineManagerTest, TheAxeWithNoneHeldShowsTheNoAxePanel) {
    Build(SmallItems());
    Settle();
    // The cells are open, so the empty stock is the one thing that can stop the axe. The cell has
    // to stay as it was, and the stock must stay at 0 instead of going negative.
    Fill(1, State::open);
    GameData::mineData->axe = 0;
    int shown = 0;
    mine->openNoAxePanel = [&] { ++shown; };
    Use(EnumData::CurrencyType::axe, 14);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(SavedState(14), static_cast<int>(State::open));
    EXPECT_EQ(GameData::mineData->axe, 0);
}

// Cell 38 is row 6, column 2. Once it is dug the field moves up a row, so the same cell is then
// found at 38 - 6 = 32, and the opened neighbours are those of 32.
TEST_F(MineManagerTest, DiggingRowSixScrollsOneRowDeeper) {
    Build(SmallItems());
    Settle();
    Fill(1, State::full);
    Set(38, 1, State::open);
    const int before = GameData::mineData->depth;
    // The pointer is taken before the dig because a position names a different cell after the
    // scroll. The cell object itself moves along and can still be looked up.
    MineCell* dug = Cell(38);
    Use(EnumData::CurrencyType::axe, 38);
    Settle();
    EXPECT_EQ(GameData::mineData->depth, before + 1);
    EXPECT_EQ(mine->GetCellIndex(dug), 32);
    for (int p : {31, 33, 38, 26}) EXPECT_TRUE(Cell(p)->isOpen) << p;
    EXPECT_EQ(GameData::mineData->items.size(), 60u);
    // The new bottom row is locked.
    for (int p = 54; p < 60; ++p) EXPECT_EQ(SavedState(p), static_cast<int>(State::full)) << p;
}

TEST_F(MineManagerTest, UnlockingEmptyRockOpensTheWholeConnectedPocket) {
    Build(SmallItems());
    Settle();
    Fill(1, State::full);
    // Item 0 makes an L-shaped pocket: 7, 8 and 9 lie in row 1, and 15 lies below 9. Unlocking one
    // end must reach 15 through two further cells.
    for (int p : {7, 8, 9, 15}) Set(p, 0, State::full);
    Cell(7)->Unlock();
    for (int p : {7, 8, 9, 15}) EXPECT_TRUE(Cell(p)->isClear) << p;
    // The first other cells around the pocket open, and no further.
    for (int p : {1, 2, 3, 6, 10, 13, 14, 16, 21}) EXPECT_TRUE(Cell(p)->isOpen) << p;
    // These cells touch the pocket at a corner or lie behind its border. Opening does not pass
    // diagonally, and a border cell holding item 1 does not pass it on.
    for (int p : {0, 4, 12, 20, 22, 27}) EXPECT_FALSE(Cell(p)->isOpen) << p;
}

// The chances act as numbers of tickets: 3 and 1 make a set of four deals, which holds the gems
// three times and the fireflies once. Independent draws would give that split just on average.
// Five rounds show that a used-up set is replaced by a full one.
TEST_F(MineManagerTest, AChestDealsItsRewardsByChanceWithoutReplacement) {
    MineItem chest;
    chest._isChest = true;
    ChestData a, b;
    a.item = Currency(EnumData::CurrencyType::gems);
    a.count = 1;
    a.chance = 3;
    b.item = Currency(EnumData::CurrencyType::fireFly);
    b.count = 7;
    b.chance = 1;
    chest._chest = {a, b};
    for (int round = 0; round < 5; ++round) {
        std::map<int, int> dealt;
        for (int i = 0; i < 4; ++i) {
            chest.SetChestReward();
            // The dealt reward is recognised by its count, 1 for gems and 7 for fireflies.
            ++dealt[chest._count];
        }
        EXPECT_EQ(dealt[1], 3);
        EXPECT_EQ(dealt[7], 1);
    }
}

TEST_F(MineManagerTest, RoomsAreLaidInsideTheMiddleColumnsAndPayWhenTapped) {
    std::vector<MineItem> items = SmallItems();
    MineItem room;
    room._index = 4;
    room._isRoom = true;
    // A high drop chance next to the small items makes it likely that a room is still in the ten
    // visible rows after 40 new lines. The layout is two rows of two parts, both naming item 5.
    room._dropChance = 40;
    room._room = {RoomData{{5, 5}}, RoomData{{5, 5}}};
    items.push_back(room);
    items.push_back(RoomPart(5));
    Build(items);
    Settle();
    for (int n = 0; n < 40; ++n) mine->NewLine();
    Settle();
    int parts = 0;
    for (int p = 0; p < 60; ++p)
        if (Cell(p)->_item == 5) {
            ++parts;
            // A room two cells wide with its parts in columns 1 to 3 starts at column 1 or 2, so
            // it never touches the sides.
            const int column = p % 6;
            EXPECT_GE(column, 1);
            EXPECT_LE(column, 3);
        }
    ASSERT_GT(parts, 0);
    // A room part, once reached, pays once on a tap.
    for (int p = 0; p < 60; ++p)
        if (Cell(p)->_item == 5) {
            GameData::currency.gems = 0;
            // Opens the part as if digging had reached it, since a locked part does not pay. The
            // second tap must add nothing, leaving 4 gems and not 8.
            Cell(p)->CheckOpen();
            Cell(p)->OnClick();
            Cell(p)->OnClick();
            EXPECT_EQ(GameData::currency.gems, 4);
            EXPECT_EQ(SavedState(p), static_cast<int>(State::clear));
            break;
        }
}

// A room part still under its lock keeps its reward and its lock, also after a restart; once
// reached it opens its neighbours and pays on a tap.
TEST_F(MineManagerTest, ALockedRoomPartPaysNothingAndOpensItsNeighboursWhenReached) {
    std::vector<MineItem> items = SmallItems();
    items.push_back(RoomPart(4));
    Build(items);
    Settle();
    Fill(1, State::full);
    // Empty rock above the part serves as the trigger: unlocking 8 later opens 14 as its
    // neighbour, without a tool striking the part.
    Set(8, 0, State::full);
    Set(14, 4, State::full);
    GameData::currency.gems = 0;
    Cell(14)->OnClick();
    EXPECT_EQ(GameData::currency.gems, 0);
    EXPECT_FALSE(Cell(14)->isOpen);
    EXPECT_EQ(SavedState(14), static_cast<int>(State::full));

    // Through the saved text, as a restart reads it.
    const std::string saved = engine::json::Write(*GameData::mineData);
    Restart();
    // Reading into a new MineData means that what follows can come from the text alone, not from
    // values left in the old object.
    GameData::mineData = std::make_shared<MineData>();
    ASSERT_TRUE(engine::json::Read(saved, *GameData::mineData));
    Build(items);
    ASSERT_EQ(Cell(14)->_item, 4);
    EXPECT_FALSE(Cell(14)->isOpen) << "the lock is still there";
    Cell(8)->Unlock();
    EXPECT_TRUE(Cell(14)->isOpen);
    // None of these three borders cell 8, so they can have opened only through the part at 14.
    for (int p : {13, 15, 20}) EXPECT_TRUE(Cell(p)->isOpen) << p << ": the room opens its neighbours";
    Cell(14)->OnClick();
    EXPECT_EQ(GameData::currency.gems, 4);
    EXPECT_EQ(SavedState(14), static_cast<int>(State::clear));
}

// Two kinds of damage get different treatment. Bad item numbers in a field of the right size are
// brought into the range of the four small items, whereas a field of 10 cells is replaced by one
// of 60 while the tool stocks and fireflies are kept.
TEST_F(MineManagerTest, ADamagedSaveIsClampedAndAFieldOfAnotherSizeIsRebuilt) {
    auto m = std::make_shared<MineData>();
    m->items.assign(60, MineItemData{999, 7});
    m->items[3] = {-4, -1};
    m->axe = 17;
    m->firefly = 1234;
    GameData::mineData = m;
    Build(SmallItems());
    Settle();
    for (int p = 0; p < 60; ++p) EXPECT_LT(Cell(p)->_item, 4) << p;

    Restart();
    auto short_ = std::make_shared<MineData>();
    short_->items.assign(10, MineItemData{1, 1});
    short_->axe = 17;
    short_->bomb = 4;
    short_->firefly = 1234;
    GameData::mineData = short_;
    Build(SmallItems());
    Settle();
    EXPECT_EQ(GameData::mineData->items.size(), 60u);
    EXPECT_EQ(GameData::mineData->axe, 17);
    EXPECT_EQ(GameData::mineData->bomb, 4);
    EXPECT_EQ(GameData::mineData->firefly, 1234);
}

// Each case breaks one rule in an otherwise valid set, and the message must name the field
// concerned, so that whoever edits the items can find the mistake. The unchanged set has to pass
// at the end.
TEST_F(MineManagerTest, BrokenAuthoredItemsAreRefusedWithTheirField) {
    struct Case {
        const char* name;
        std::function<void(std::vector<MineItem>&)> breakIt;
        const char* message;
    };
    const Case cases[] = {
        {"nothing to deal",
         [](auto& v) {
             // One item without a chance would be acceptable; it is the total of 0 that leaves
             // nothing to draw from.
             for (auto& i : v) i._dropChance = 0;
         },
         "_dropChance"},
        {"a room without layout", [](auto& v) { v[2]._isRoom = true; }, "_room"},
        {"a room too wide",
         [](auto& v) {
             v[2]._isRoom = true;
             // Item 3 has to be a room part as well, so that the width of four cells is the thing
             // left to refuse.
             v[3]._isRoom = true;
             v[2]._room = {RoomData{{3, 3, 3, 3}}};
         },
         "wide"},
        {"a chest without chances", [](auto& v) { v[2]._isChest = true; }, "_chest"},
        {"a lode chance past 100", [](auto& v) { v[1]._lodeChance = 150; }, "_lodeChance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<MineItem> items = SmallItems();
        c.breakIt(items);
        try {
            MineManager::Validate(items);
            // Reached only if Validate returns normally. ADD_FAILURE records the failure without
            // leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    EXPECT_NO_THROW(MineManager::Validate(SmallItems()));
}

TEST_F(MineManagerTest, TheRepositoryFieldLastsAMonthOfDigging) {
    Build();
    Settle();
    // About five thousand rows: the field generates without end and stays valid.
    for (int n = 0; n < 5000; ++n) mine->NewLine();
    Settle();
    EXPECT_GT(GameData::mineData->depth, 5000);
    for (const MineItemData& it : GameData::mineData->items) EXPECT_LT(it.index, static_cast<int>(mine->_data.size()));
    // The bag stays one authored set at most: rooms never pile up in it.
    int set = 0;
    // Adds up how many entries one full set puts into the bag, an item with a drop chance of 40
    // counting 40 times. A bag larger than this would mean that refills are added faster than they
    // are drawn.
    for (const MineItem& it : mine->_data) set += it._dropChance;
    EXPECT_LE(mine->_itemsList.size(), static_cast<size_t>(set));
}

} // namespace
