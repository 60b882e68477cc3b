/*
 * Takes summons and then puts their results to use, through a press function supplied by the
 * caller; only the tabs are clicked directly. Each Think takes the ready ad summons first, then
 * spends gems on paid batches up to a limit. Once enough time has built up it calls VisitGear,
 * which raises collections, enhances and equips. The state is read again between presses, and a
 * failed press cuts its chain short.
 */
#include "autoplay/SummonAutoplay.h"

#include "balance/DataCalculation.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "summon/SummonBase.h"
#include "summon/SummonManager.h"
#include "ui/MultiCloser.h"

using SummonType = EnumData::SummonType;

void SummonAutoplay::OpenTab(MultiCloser* tab) {
    // A tab still locked stays shut, and with it the buttons on its panel.
    if (tab && tab->object()->activeInHierarchy() && !tab->isOpen()) tab->Click();
}

// Both results are ignored, since either button may not be pressable at that moment.
void SummonAutoplay::CloseReveal(const Press& press) {
    press(_refs.revealSkip);
    press(_refs.revealClose);
}

void SummonAutoplay::Think(float dt, const Press& press) {
    if (!_refs.manager) return;
    SummonManager& m = *_refs.manager;
    for (size_t g = 0; g < m.adSummoners().size() && g < _refs.ad.size(); ++g) {
        SummonForAd& ad = *m.adSummoners()[g];
        if (ad.Record().adCount <= 0 || ad.Record().reload > 0) continue;
        OpenTab(_refs.summonTab);
        if (press(_refs.ad[g]) && press(_refs.adWatch)) {
            ++adSummons;
            CloseReveal(press);
        }
    }
    // The batch of 35 costs the least per copy; the group with the lowest summon level first.
    for (int batch = 0; batch < _batchesPerLook && GameData::currency.gems >= Summoner::kNotifyGems; ++batch) {
        // Read again for each batch, as a summon may raise a level. The order must match
        // _refs.paid. Levels of 4, 2 and 2 choose group 1, the pets, because a tie keeps the
        // earlier group.
        const int levels[3] = {DataCalculation::SummonChancesLevel(SummonType::armour),
                               DataCalculation::SummonChancesLevel(SummonType::pets),
                               DataCalculation::SummonChancesLevel(SummonType::skills)};
        size_t group = 0;
        for (size_t g = 1; g < 3; ++g)
            if (levels[g] < levels[group]) group = g;
        const auto& buttons = _refs.paid[group];
        if (buttons.empty()) break;
        OpenTab(_refs.summonTab);
        // A failed press ends the batches for this look rather than trying again with the same
        // gems.
        if (!press(buttons.back())) break;
        ++paidSummons;
        CloseReveal(press);
    }
    _sinceGear += dt;
    if (_sinceGear >= _gearEvery) {
        _sinceGear = 0;
        VisitGear(press);
    }
}

void SummonAutoplay::VisitGear(const Press& press) {
    SummonManager& m = *_refs.manager;
    if (m.collections().ReadyCount() > 0) {
        OpenTab(_refs.gearTab);
        if (press(_refs.collections)) {
            for (engine::ui::Button* raise : _refs.collectionRaise) press(raise);
            press(_refs.collectionsClose);
        }
    }
    // The tabs' order on screen: weapons, armour, pets, skills.
    constexpr SummonType kOrder[] = {SummonType::weapon, SummonType::armour, SummonType::pets, SummonType::skills};
    // Set by the first kind that needs work, so the gear tab is opened at most once in this loop
    // and not at all when nothing is due.
    bool opened = false;
    for (size_t k = 0; k < 4; ++k) {
        const SummonType t = kOrder[k];
        // Items are found by the type's own index, but kindTabs by the place k in kOrder.
        const auto& items = _refs.items[static_cast<size_t>(Idx(t))];
        SummonStorage& storage = m.storage(t);
        auto open = [&] {
            if (!opened) OpenTab(_refs.gearTab);
            opened = true;
            press(_refs.kindTabs[k]);
        };
        if (storage.CheckEnhanceRady()) {
            open();
            press(_refs.enhanceAll);
            press(_refs.enhanceClose);
        }
        auto equip = [&](int index) {
            if (index < 0 || index >= static_cast<int>(items.size())) return;
            open();
            if (press(items[static_cast<size_t>(index)])) {
                press(_refs.enhanceClose);
                press(_refs.cardEquip);
                press(_refs.cardClose);
            }
        };
        if (t == SummonType::weapon || t == SummonType::armour) {
            const int best = storage.bestIndex();
            if (best >= 0 && !storage.Info(best)->isEqip) equip(best);
            continue;
        }
        // Pets and skills: the rarest owned items not yet worn, while an open slot is free.
        for (;;) {
            // A slot counts as free only when it is neither filled nor locked.
            bool freeSlot = false;
            for (auto& c : m.slots(t)) freeSlot = freeSlot || (!c->isEquip && !c->locked());
            if (!freeSlot) break;
            int pick = -1;
            for (int i = 0; i < storage.itemCount(); ++i) {
                const SummonInfo* info = storage.Info(i);
                if (info && info->level > 0 && !info->isEqip) pick = i; // later items are rarer
            }
            if (pick < 0) break;
            equip(pick);
            // If the equip did not take, the same item would be picked again without end, so the
            // loop stops here.
            if (!storage.Info(pick)->isEqip) break;
        }
    }
}
