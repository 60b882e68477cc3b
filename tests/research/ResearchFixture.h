// A research and mastery manager on a scene of their own, with small authored trees the
// tests write themselves, a clock whose events the tests raise by hand, and the placement
// service.
#pragma once

#include <vector>

#include "GameFixture.h"
#include "core/DateTimeManager.h"
#include "engine/Object.h"
#include "placements/RewardAdService.h"
#include "research/FinishResearchPanel.h"
#include "research/MasteryManager.h"
#include "research/ResearchManager.h"

// Builds research and mastery managers in the test scene from items the tests describe in one line
// each. The order is the same for both: create an inactive object, add the component, fill its
// fields, then activate it, so that the manager wakes with its items and partners in place. Saved
// levels have to be in GameData before a Start call, since the managers read them on waking. The
// pointers kept here only refer to components owned by the scene and show the latest manager
// started.
class ResearchFixture : public GameFixture {
protected:
    // Each step lists its value, its firefly price and its time in seconds. The number of steps is
    // the research's top level, and needs holds the indices of researches that must be complete
    // first.
    static ResearchItem Research(int index, EnumData::ResearchType type, std::vector<ResData> steps,
                                 std::vector<int32_t> needs = {}) {
        ResearchItem it;
        it._index = index;
        it._type = type;
        it._name = "R" + std::to_string(index);
        it._description = "Bonus";
        it._value = std::move(steps);
        it._needItems = std::move(needs);
        return it;
    }
    // Unlike a research, all levels share one value and one price; start, when not 0, is what the
    // first level gives. A stop item ends a reset once it has a level.
    static MasteryItem Mastery(int index, EnumData::MasteryType type, int top, int value, int start, int price,
                               bool stop = false, std::vector<int32_t> needs = {}) {
        MasteryItem it;
        it._index = index;
        it._type = type;
        it._mName = "M" + std::to_string(index);
        it._description = "Bonus";
        it._lvCount = top;
        it._value = value;
        it._startValue = start;
        it._price = price;
        it._stopTrigger = stop;
        it._needItems = std::move(needs);
        return it;
    }
    // Wakes a research manager on `items` (the authored tree when empty).
    ResearchManager& StartResearchManager(std::vector<ResearchItem> items = {}) {
        engine::Object* clockObj = Scene().CreateChild("Clock");
        clockObj->SetActive(false); // the tests raise its events themselves
        clockMgr = clockObj->AddComponent<DateTimeManager>();
        ads = Scene().CreateChild("Ads")->AddComponent<RewardAdService>();
        engine::Object* obj = Scene().CreateChild("Research");
        // Kept inactive while its fields are set; a manager that woke here would have neither
        // items nor clock.
        obj->SetActive(false);
        research = obj->AddComponent<ResearchManager>();
        research->_itemBase = std::move(items);
        research->_clock = clockMgr;
        research->_adService = ads;
        // The panel is an object apart from the component that manages it, so a test can hide the
        // panel alone and the component stays active to notice.
        finishPanel = Scene().CreateChild("Finish");
        finish = Scene().CreateChild("FinishManager")->AddComponent<FinishResearchPanel>();
        finishPanel->SetActive(false);
        finish->_panel = finishPanel;
        finish->_manager = research;
        research->_finishPanel = finish;
        // The manager wakes here, so everything it needs must be set above.
        obj->SetActive(true);
        return *research;
    }
    MasteryManager& StartMasteryManager(std::vector<MasteryItem> items = {}) {
        engine::Object* obj = Scene().CreateChild("Mastery");
        obj->SetActive(false);
        mastery = obj->AddComponent<MasteryManager>();
        // An empty list makes the manager use the authored tree, as in the research case.
        mastery->_base = std::move(items);
        obj->SetActive(true);
        return *mastery;
    }
    static void GiveFireflies(int n) { EventManager::AddCurrency(EnumData::CurrencyType::fireFly, n, false); }

    DateTimeManager* clockMgr = nullptr;
    RewardAdService* ads = nullptr;
    ResearchManager* research = nullptr;
    FinishResearchPanel* finish = nullptr;
    engine::Object* finishPanel = nullptr;
    // A second start in the same test overwrites this pointer, so destroy the old manager through
    // it before starting the next.
    MasteryManager* mastery = nullptr;
};
