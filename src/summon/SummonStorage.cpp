/*
 * Applies granted copies to the saved records of one summon kind, spends them on levels and keeps
 * the texts, button and best item in step. A grant reaches Summon through the hub event; it levels
 * up an item at once only from level 0. Later levels wait for EnhanceButtonClick or EnhanceAll,
 * which keep the old bonus text and go through EnhanceItem. Counts and levels live in
 * GameData::summonData and the items in SummonBase, both under the same index. Init has to come
 * first, since it sizes those records.
 */
#include "summon/SummonStorage.h"

#include <algorithm>

#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "core/SafeMath.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "summon/ISummonObject.h"
#include "summon/ShowSummon.h"
#include "summon/SummonBase.h"
#include "summon/SummonStats.h"

void SummonStorage::Init() {
    SummonBase::Load();
    SummonBase::SizeSummonData();
    if (_subs.empty()) {
        // The event carries its kind, and Summon ignores copies of other kinds. Subscribing a
        // second time would grant each copy twice.
        _subs.Add(EventManager::SummonItem,
                  [this](SummonType kind, int index, bool show) { Summon(kind, index, show); });
    }
    // The screen may set the button after the first start.
    if (_enhanceAllButton && _enhanceAllButton != _boundButton) {
        _boundButton = _enhanceAllButton;
        _enhanceAllButton->onClick += [this] { EnhanceAll(); };
    }
    if (_ownedText) _ownedText->text = OwnedText();
    // Starts from the opposite of the wanted state: ActivateEnhance returns early on an unchanged
    // one, and the button and its mark would keep whatever they showed.
    _ntfIsSet = !CheckEnhanceRady();
    ActivateEnhance(!_ntfIsSet);
    SetBestItem(0);
}

SummonInfo* SummonStorage::Info(int index) const {
    const size_t k = static_cast<size_t>(Idx(_type));
    // A negative kind becomes a huge size_t and fails here too.
    if (k >= GameData::summonData.size()) return nullptr;
    auto& info = GameData::summonData[k].info;
    return index >= 0 && index < static_cast<int>(info.size()) ? &info[static_cast<size_t>(index)] : nullptr;
}

int SummonStorage::itemCount() const { return static_cast<int>(SummonBase::items(_type).size()); }

void SummonStorage::Summon(SummonType kind, int index, bool show) {
    SummonItem* item = kind == _type ? SummonBase::Item(kind, index) : nullptr;
    SummonInfo* info = item ? Info(index) : nullptr;
    if (info) {
        if (show && _showSummon) _showSummon->Show(*item);
        SafeMath::Increment(GameData::summonData[static_cast<size_t>(Idx(kind))].count);
        SummonStats::Count(kind, item->_rare);
        // Tested before the increment: 0 means no copy yet, or that levels have used up all of
        // them.
        if (info->count == 0) EventManager::EnhanceSummon.Raise(kind);
        SafeMath::Increment(info->count);
        if (info->level == 0) EnhanceItem(index); // the first copy makes the item level 1
        Changed(index);
        SetBestItem(index);
        if (info->count >= DataCalculation::CountToEnhance(info->level)) ActivateEnhance(true);
        EventManager::SummonCopy.Raise(kind, index);
        EventManager::Summon.Raise();
    }
    if (_ownedText) _ownedText->text = OwnedText();
}

void SummonStorage::EnhanceItem(int index) {
    SummonInfo* info = Info(index);
    SummonItem* item = SummonBase::Item(_type, index);
    if (!info || !item) return;
    const int before = info->level;
    const double p0 = DataCalculation::TotalPower();
    // An equipped weapon or armour gives back its bonus at the old level and takes it at
    // the new one, so the stronger number shows at once.
    const bool refresh = info->isEqip && item->isGear() && item->summonObj();
    bool gained = false;
    while (info->count >= DataCalculation::CountToEnhance(info->level) && info->level < SafeMath::kIntMax) {
        if (!gained && refresh) item->summonObj()->Remove();
        gained = true;
        const int need = DataCalculation::CountToEnhance(info->level);
        // With a cost of 10 and 57 copies held, 57 / 10 gives 5 levels, 50 copies go and 7 stay.
        // This relies on the cost staying flat once two neighbouring levels match, and on it being
        // above 0. The cap keeps the level within int.
        if (need == DataCalculation::CountToEnhance(info->level + 1)) {
            // From here every level costs the same: take them all at once, so that a huge
            // held count does not walk level by level.
            const int levels = std::min(info->count / need, SafeMath::kIntMax - info->level);
            info->count -= levels * need;
            info->level += levels;
            continue;
        }
        info->count -= need;
        info->level += 1;
    }
    if (gained) DataCalculation::OwnedChanged();
    if (gained && refresh) item->summonObj()->Equip();
    if (gained) Changed(index);
    // A rise from level 0 is a first copy, not an enhancement, so it adds no popup row. This also
    // keeps Summon, which does not refresh _owned, from passing on an old text.
    if (before != 0 && gained) {
        if (onEnhanced) onEnhanced(EnhancedRow{index, before, info->level}, _owned, GetOwned());
        EventManager::EnhanceSummon.Raise(_type);
        SetBestItem(index);
    }
    if (!CheckEnhanceRady()) ActivateEnhance(false);
    if (_ownedText) _ownedText->text = OwnedText();
    const double p1 = DataCalculation::TotalPower();
    EventManager::ChangePower.Raise(p1, p1 - p0);
}

void SummonStorage::EnhanceButtonClick(int index) {
    _owned = GetOwned();
    EnhanceItem(index);
}

void SummonStorage::EnhanceAll() {
    // Taken once before the loop, so every row shows the bonus from before the whole batch.
    _owned = GetOwned();
    const int n = itemCount();
    for (int i = 0; i < n; ++i) EnhanceItem(i);
    ActivateEnhance(false);
}

bool SummonStorage::CheckEnhanceRady() const {
    const int n = itemCount();
    for (int i = 0; i < n; ++i) {
        const SummonInfo* info = Info(i);
        if (info && info->count >= DataCalculation::CountToEnhance(info->level)) return true;
    }
    return false;
}

void SummonStorage::ActivateEnhance(bool active) {
    if (active == _ntfIsSet) return;
    _ntfIsSet = active;
    if (_enhanceAllButton) _enhanceAllButton->interactable = active;
    if (_enhanceNtf) _enhanceNtf->SetActive(active);
}

std::string SummonStorage::OwnedText() const {
    return "+" + MyString::Suffixation(DataCalculation::CalculationOwnedForType(_type)) + "%";
}

std::string SummonStorage::GetOwned() const { return (_type == SummonType::armour ? "HP" : "ATK") + OwnedText(); }

int SummonStorage::FindBastItem() const {
    int best = -1;
    double bestDamage = 0;
    const auto& items = SummonBase::items(_type);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const SummonInfo* info = Info(i);
        if (!info || info->level <= 0) continue;
        const double d = items[static_cast<size_t>(i)].damage();
        // On equal damage the later index wins: 10, 12, 12 gives index 2. SetBestItem asks for
        // strictly more, so there a tie keeps the current item.
        if (best < 0 || d >= bestDamage) {
            best = i;
            bestDamage = d;
        }
    }
    return best;
}

void SummonStorage::SetBestItem(int index) {
    if (_type != SummonType::armour && _type != SummonType::weapon) return;
    // Searches all items only while no owned best is known; otherwise just the given item is
    // compared, so each item that grows stronger needs its own call.
    if (_bestItem < 0 || !Info(_bestItem) || Info(_bestItem)->level <= 0) {
        _bestItem = FindBastItem();
        if (_bestItem < 0) return;
        Changed(_bestItem);
    }
    SummonItem* candidate = SummonBase::Item(_type, index);
    const SummonInfo* info = Info(index);
    if (!candidate || !info || info->level <= 0 || index == _bestItem) return;
    if (candidate->damage() > SummonBase::items(_type)[static_cast<size_t>(_bestItem)].damage()) {
        const int old = _bestItem;
        _bestItem = index;
        // Both items are announced, as one loses the best mark and the other gains it.
        Changed(old);
        Changed(index);
    }
}
