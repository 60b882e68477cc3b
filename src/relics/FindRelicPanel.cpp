/*
 * Sells the next unfound relic for shovels and keeps the type cells, the found count and the owned
 * bonuses in step with the saved collection. Init loads the catalogue, then replays the save: each
 * found relic unlocks its type's cell and each equipped one is put into it. After that,
 * SearchRelic drives the changes for a new find, while ChangeRelic events bring equipment changes
 * in through SetNewRelic.
 */
#include "relics/FindRelicPanel.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "relics/RelicBase.h"
#include "relics/RelicCell.h"
#include "relics/RelicDataCalculation.h"
#include "relics/ShowRelicAnimation.h"
#include "ui/NotificationItem.h"

using RDC = RelicDataCalculation;

void FindRelicPanel::Init() {
    _subs.Add(EventManager::CurrencyChange, [this](EnumData::CurrencyType type, bool) {
        if (type != EnumData::CurrencyType::shovel) return;
        SetUI();
        for (RelicCell* cell : _cells) cell->SetNotification(type);
    });
    // This has to precede the lines below: TypeItem returns null until the types are loaded, and
    // relicData may not exist before this call creates it.
    _relicBase->InitRelicData();
    for (RelicCell* cell : _cells)
        if (const RelicTypeItem* t = _relicBase->TypeItem(cell->type())) cell->SetType(*t);
    if (_searchButton) _searchButton->onClick += [this] { SearchRelic(); };
    _relicCount = 0;
    const auto& col = GameData::relicData->collection;
    for (size_t i = 0; i < col.size(); ++i) {
        RelicItem* relic = _relicBase->relicForIndex(static_cast<int>(i));
        if (!relic || !col[i].isOpen) continue; // entries past the catalogue stay as saved
        ++_relicCount;
        // The cell is unlocked before the relic goes in, because RelicCell::SetData does not set
        // the ready flag and a cell without it ignores clicks.
        OpenRelicsCell(relic->type());
        if (col[i].isEqip) SetNewRelic(static_cast<int>(i));
    }
    _subs.Add(EventManager::ChangeRelic, [this](int index) { SetNewRelic(index); });
    SetUI();
    GetOwned();
}

int FindRelicPanel::GetRadyIndex() {
    // The map is ordered by rarity, so the first group with an unfound relic is the lowest one,
    // and higher groups are not looked at.
    for (const auto& [rare, relics] : _relicBase->reicsForRare()) {
        std::vector<int> unfound;
        for (const RelicItem* r : relics)
            if (!RelicBase::Info(r->index()).isOpen) unfound.push_back(r->index());
        if (!unfound.empty())
            return unfound[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(unfound.size())))];
    }
    return -1;
}

bool FindRelicPanel::allFound() {
    for (const RelicItem& r : _relicBase->_relicsBase)
        if (!RelicBase::Info(r.index()).isOpen) return false;
    return true;
}

void FindRelicPanel::SearchRelic() {
    RelicData& data = *GameData::relicData;
    const double price = RDC::RelicPrice(data.searchLevel);
    // The button is disabled in both cases; a scripted or repeated press spends nothing.
    if (allFound() || GameData::currency.shovel < price) return;
    // A relic is still unfound at this point, so the index is not -1 and the lookup below yields a
    // relic.
    const int index = GetRadyIndex();
    // The level rises by one per search and stops at kSearchPrices: one below the limit steps up
    // to it, and a level at or above it ends exactly there. The price was read beforehand, so this
    // search pays the old level's price.
    data.searchLevel = std::min(data.searchLevel, RDC::kSearchPrices - 1) + 1;
    EventManager::AddCurrency(EnumData::CurrencyType::shovel, -price, false);
    EventManager::AddRelic(index);
    RelicItem* relic = _relicBase->relicForIndex(index);
    if (_showAnimation) _showAnimation->StartAnimation(*relic);
    OpenRelicsCell(relic->type());
    ++_relicCount;
    SetUI();
}

void FindRelicPanel::OpenRelicsCell(EnumData::RelicType type) {
    for (RelicCell* cell : _cells)
        if (cell->type() == type && !cell->isRady()) cell->SetRady();
}

// An equipped relic replaces the one in its type's cell. Otherwise, or for an unknown index, the
// owned bonuses are summed again, since they count found relics whether equipped or not.
void FindRelicPanel::SetNewRelic(int index) {
    RelicItem* relic = _relicBase->relicForIndex(index);
    if (relic && RelicBase::Info(index).isEqip) {
        for (RelicCell* cell : _cells)
            if (cell->type() == relic->type()) {
                cell->SetData(relic);
                return;
            }
        return;
    }
    GetOwned();
}

void FindRelicPanel::SetUI() {
    const bool done = allFound();
    const double price = RDC::RelicPrice(GameData::relicData->searchLevel);
    if (_priceText) _priceText->text = done ? "ALL FOUND" : MyString::Suffixation(price);
    if (_countText)
        _countText->text = std::to_string(_relicCount) + "/" + std::to_string(_relicBase->_relicsBase.size());
    if (_shovelText) _shovelText->text = MyString::Suffixation(GameData::currency.shovel);
    // The same two conditions as in SearchRelic, so the button and the notification are on exactly
    // when a search would go through.
    const bool can = !done && GameData::currency.shovel >= price;
    if (_searchButton) _searchButton->interactable = can;
    if (_notification) _notification->SetNotification(can);
    for (RelicCell* cell : _cells) cell->RefreshLevel();
}

// Sums from zero on each call, so repeated calls do not add up. The totals go to GameData even
// when the panel has no texts to show them.
void FindRelicPanel::GetOwned() {
    double atk = 0, hp = 0;
    for (const RelicItem& r : _relicBase->_relicsBase) {
        const RelicInfo& info = RelicBase::Info(r.index());
        if (!info.isOpen) continue;
        const int level = RelicBase::SavedLevel(r.index());
        atk += RDC::OwnedATK(level, r.rare());
        hp += RDC::OwnedHP(level, r.rare());
    }
    GameData::relicOwnedATK = atk;
    GameData::relicOwnedHP = hp;
    if (_atkText) _atkText->text = "+" + MyString::Suffixation(atk) + "%";
    if (_hpText) _hpText->text = "+" + MyString::Suffixation(hp) + "%";
}
