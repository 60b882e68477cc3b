// A mine with its cells, tools and managers, built without the screen: the repository's
// items or a small catalogue of the test's own, a seeded generator and hand-set cells.
#pragma once

#include "GameFixture.h"
#include "core/DateTimeManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "mine/DepthManager.h"
#include "mine/MineCell.h"
#include "mine/MineCurrencyManager.h"
#include "mine/MineManager.h"
#include "mine/MineQuestManager.h"
#include "mine/MineTool.h"
#include "placements/RewardAdService.h"

// Builds a playable mine out of bare components and gives tests direct control over its cells.
// Build creates cells, tools, quests, depth rewards and stocks, connects them and calls Init last;
// Settle then lets the opening scrolls finish. After that Fill and Set overwrite saved records and
// cells together, and Use plays a tool as taps would. The mine's data is static, so Restart clears
// it and a new Build must follow before the members are used again.
class MineFixture : public GameFixture {
protected:
    using CT = EnumData::CurrencyType;
    using State = EnumData::MineCellState;

    // Names the currency and an icon but no amount: the amount is kept beside the reward, by the
    // item, quest or depth entry that uses it.
    static RewardItem Currency(CT type) {
        RewardItem r;
        r._cType = type;
        r._icon = "icon";
        return r;
    }
    // A small catalogue: 0 rock, 1 dirt, 2 stone, 3 firefly ore paying 2.
    static std::vector<MineItem> SmallItems() {
        std::vector<MineItem> items(4);
        // An item's index equals its place in the list, which is the number that cells and saved
        // records store.
        for (int i = 0; i < 4; ++i) items[static_cast<size_t>(i)]._index = i;
        items[1]._icon = {"dirt"};
        // Drop chances are weights, not percentages: 10, 5 and 5 make dirt half of what is dealt.
        items[1]._dropChance = 10;
        items[2]._icon = {"stone"};
        items[2]._isStone = true;
        items[2]._dropChance = 5;
        items[3]._icon = {"ore"};
        items[3]._reward = Currency(CT::fireFly);
        items[3]._count = 2;
        items[3]._dropChance = 5;
        return items;
    }

    // Builds and initialises the mine; `items` empty takes the repository's.
    void Build(std::vector<MineItem> items = {}, bool withClock = false) {
        engine::Object& root = Scene();
        if (withClock) clockMgr = root.CreateChild("Clock")->AddComponent<DateTimeManager>();
        ads = root.CreateChild("Ads")->AddComponent<RewardAdService>();
        engine::Object* obj = root.CreateChild("Mine");
        mine = obj->AddComponent<MineManager>();
        mine->_data = std::move(items);
        // Creation order is position: rows of six from the top, so position 14 is row 2, column 2.
        for (int p = 0; p < MineManager::kCells; ++p) {
            auto* c = obj->CreateChild("Cell")->AddComponent<MineCell>();
            mine->_cells.push_back(c);
        }
        // Use picks tools by their place in this list, and the first one, the axe, becomes the
        // default.
        const CT types[] = {CT::axe, CT::bomb, CT::shears};
        for (CT t : types) {
            auto* tool = obj->CreateChild("Tool")->AddComponent<MineTool>();
            tool->_type = t;
            tool->_animationDelay = 0.2f;
            mine->_tools.push_back(tool);
        }
        mine->_defaultTool = mine->_tools[0];
        quests = obj->CreateChild("Quests")->AddComponent<MineQuestManager>();
        for (int target : {20, 30}) {
            Questdata q;
            q.axeCount = target;
            q.reward = Currency(CT::gems);
            q.rwCount = 5;
            quests->_quests.push_back(q);
        }
        depth = obj->CreateChild("Depth")->AddComponent<DepthManager>();
        for (int d : {3, 6}) {
            RewardData r;
            r.item = Currency(CT::gems);
            r.count = 10;
            r.depth = d;
            depth->_rewards.push_back(r);
        }
        engine::Object* cmObj = obj->CreateChild("Stocks");
        // Inactive while its services, buttons and texts are assigned, so that the component is
        // first enabled with everything in place.
        cmObj->SetActive(false);
        stocks = cmObj->AddComponent<MineCurrencyManager>();
        stocks->_adService = ads;
        stocks->_dateTimeManager = clockMgr;
        for (CT t : types) {
            ToolInfoData d;
            d.type = t;
            d.countPerAd = t == CT::axe ? 10 : 1;
            d.adButton = cmObj->CreateChild("Ad")->AddComponent<engine::ui::Button>();
            d.toolCountText = cmObj->CreateChild("Count")->AddComponent<engine::ui::Text>();
            stocks->_data.push_back(d);
        }
        stocks->_remainigAxeText = cmObj->CreateChild("Remaining")->AddComponent<engine::ui::Text>();
        cmObj->SetActive(true);
        // The tools were made before the quest manager existed, so they are connected to it here,
        // ahead of Init.
        for (MineTool* t : mine->_tools) t->_quest = quests;
        mine->_questManager = quests;
        mine->_depthManager = depth;
        mine->_cManager = stocks;
        mine->Init();
    }
    // A fresh process: statics back to their start, the same services.
    void Restart() {
        // Saved mine data and the random seed have to be set after this call and before Build. The
        // pointers below still refer to the earlier mine until then.
        scene::ResetGameStatics();
        SetUp();
    }
    // Lets every pending scroll run.
    void Settle() { Step(2.0); }
    // Puts item `item` with `state` in every cell, as a save would hold them.
    void Fill(int item, State state) {
        for (int p = 0; p < MineManager::kCells; ++p) Set(p, item, state);
    }
    // Writes the saved record and the visible cell together, since tests read both. It does not go
    // through Unlock, so no neighbour opens.
    void Set(int p, int item, State state) {
        GameData::mineData->items[static_cast<size_t>(p)] = {item, static_cast<int32_t>(state)};
        mine->_cells[static_cast<size_t>(p)]->SetData(mine->Item(item), state);
        // Open rock and room cells have nothing left to dig, so they are marked clear by hand, the
        // state that opening them normally would give.
        if (state != State::full && (item == 0 || mine->Item(item)._isRoom))
            mine->_cells[static_cast<size_t>(p)]->isClear = true;
    }
    MineCell* Cell(int p) const { return mine->_cells[static_cast<size_t>(p)]; }
    int SavedState(int p) const { return GameData::mineData->items[static_cast<size_t>(p)].state; }
    // Selects the tool and taps the cell as a player would (bombs and shears: aim, then fire).
    void Use(CT type, int p) {
        MineTool* tool = mine->_tools[type == CT::axe ? 0 : (type == CT::bomb ? 1 : 2)];
        tool->Select(true);
        Cell(p)->OnClick();
        // The first tap of a bomb or shears only aims. The two seconds after it cover the tool's
        // delay of 0.2 s and a scroll.
        if (type != CT::axe) Cell(p)->OnClick();
        Step(2.0);
    }

    // Stays null unless Build is asked for a clock.
    DateTimeManager* clockMgr = nullptr;
    RewardAdService* ads = nullptr;
    MineManager* mine = nullptr;
    MineQuestManager* quests = nullptr;
    DepthManager* depth = nullptr;
    MineCurrencyManager* stocks = nullptr;
};
