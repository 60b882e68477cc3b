// An idle reward and its handler on a scene of their own: small packages the tests write
// themselves, plain widgets for the texts and buttons, a clock whose events the tests raise
// by hand, and the placement service.
#pragma once

#include <vector>

#include "GameFixture.h"
#include "core/DateTimeManager.h"
#include "engine/Analytics.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "placements/RewardAdService.h"
#include "timed/IdleReward.h"
#include "timed/IdleRewardCell.h"
#include "timed/IdleRewardHandler.h"
#include "ui/NotificationItem.h"

// Base for the idle tests. Saved state such as `GameData::idleRwData` is set before StartIdle, and
// the tests then move time with Away and Tick, or with Step for what runs on scene time.
class IdleFixture : public GameFixture {
protected:
    using Entry = IdlePackageItem::PackageData;
    // One gem per `perSeconds` of pool, up to `maxCount`: Gems(600, 10) gives 5 after 3540 seconds
    // and stops at 10 from 6000 on.
    static Entry Gems(int perSeconds, int maxCount) {
        Entry e;
        e.isOther = true;
        e.reward._rwType = EnumData::RewardType::currency;
        e.reward._cType = EnumData::CurrencyType::gems;
        e.reward._icon = "gem";
        e.perSeconds = perSeconds;
        e.maxCount = maxCount;
        return e;
    }
    // Leaves `isOther` at its default, so the entry is paid as a summoned item named by `type` and
    // `index` instead of through `reward`.
    static Entry Item(EnumData::SummonType type, int index, int perSeconds, int maxCount) {
        Entry e;
        e.type = type;
        e.index = index;
        e.perSeconds = perSeconds;
        e.maxCount = maxCount;
        return e;
    }
    // `level` is the claim level from which the package applies. `index` is independent of it, so
    // tests can pass packages out of level order.
    static IdlePackageItem Package(int index, int level, std::vector<Entry> entries) {
        IdlePackageItem p;
        p._index = index;
        p._level = level;
        p._packageData = std::move(entries);
        return p;
    }
    template <class W> W* Widget(const char* name, engine::Object& parent) {
        return parent.CreateChild(name)->AddComponent<W>();
    }

    // Wakes the reward on `packages` (the authored ones when empty).
    IdleReward& StartIdle(std::vector<IdlePackageItem> packages = {}) {
        opened = 0;
        // The fixture owns the sink because the service receives a bare pointer, and tests read
        // the recorded events after the claims.
        sink = std::make_unique<engine::MemoryAnalyticsSink>();
        engine::Services::SetAnalytics(sink.get());
        engine::Object* clockObj = Scene().CreateChild("Clock");
        clockObj->SetActive(false); // the tests raise its events themselves
        clockMgr = clockObj->AddComponent<DateTimeManager>();
        ads = Scene().CreateChild("Ads")->AddComponent<RewardAdService>();
        engine::Object* panel = Scene().CreateChild("Panel");
        engine::Object* cell = panel->CreateChild("Cell");
        // The cell is a template that the handler gets through `_cellTemplate`, so it stays
        // inactive itself.
        cell->SetActive(false);
        for (const char* n : {"Back", "Icon"}) Widget<engine::ui::Image>(n, *cell);
        Widget<engine::ui::Text>("Count", *cell);
        cell->AddComponent<IdleRewardCell>();
        engine::Object* obj = Scene().CreateChild("Idle");
        // Kept inactive until every field below is set, so that the components don't wake with
        // null widgets, clock or handler.
        obj->SetActive(false);
        idle = obj->AddComponent<IdleReward>();
        handler = obj->AddComponent<IdleRewardHandler>();
        handler->_packages = std::move(packages);
        handler->_cellTemplate = cell;
        handler->_accruedArea = Widget<engine::ui::ScrollList>("Accrued", *panel)->object();
        handler->_bonusArea = panel->CreateChild("Bonus");
        idle->_clock = clockMgr;
        idle->_adService = ads;
        idle->_handler = handler;
        idle->_poolText = Widget<engine::ui::Text>("Pool", *panel);
        idle->_collectTimer = Widget<engine::ui::Text>("CollectTimer", *panel);
        idle->_bonusTimer = Widget<engine::ui::Text>("BonusTimer", *panel);
        idle->_durationText = Widget<engine::ui::Text>("Duration", *panel);
        idle->_collectButton = Widget<engine::ui::Button>("Collect", *panel);
        idle->_bonusButton = Widget<engine::ui::Button>("Bonus", *panel);
        idle->_watchButton = Widget<engine::ui::Button>("Watch", *panel);
        idle->_bonusPanel = panel->CreateChild("BonusPanel");
        idle->_notification = panel->CreateChild("Badge")->AddComponent<NotificationItem>();
        // Stands in for opening the real panel; the tests check how often it was called.
        idle->openPanel = [this] { ++opened; };
        // Activation must come after the wiring and before Initialize, which already brings texts,
        // buttons and tiles up to date for the saved state.
        obj->SetActive(true);
        idle->Initialize();
        return *idle;
    }
    // Reports the whole absence in one event. The value may be negative, as when the device clock
    // was set back.
    void Away(int seconds) { clockMgr->setTimeOffline.Raise(seconds); }
    // Raises one event per second and moves no scene time, so timers that run on Step stand still
    // meanwhile.
    void Tick(int seconds) {
        for (int i = 0; i < seconds; ++i) clockMgr->everySecondEvent.Raise();
    }
    // The count shown for entry `i` of the accrued list; -1 when it has no tile.
    int Shown(int i) const {
        // `rewards` is keyed by the entry's position in the package, and an entry that has earned
        // nothing has no key. That is why -1 and not 0 means "no tile".
        auto it = handler->rewards.find(i);
        return it == handler->rewards.end() ? -1 : it->second.count();
    }

    std::unique_ptr<engine::MemoryAnalyticsSink> sink;
    DateTimeManager* clockMgr = nullptr;
    RewardAdService* ads = nullptr;
    IdleReward* idle = nullptr;
    IdleRewardHandler* handler = nullptr;
    int opened = 0;
};
