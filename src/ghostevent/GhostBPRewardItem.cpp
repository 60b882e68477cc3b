// An event pass level's reward tile.
#include "ghostevent/GhostBPRewardItem.h"

#include "analytics/GameAnalitic.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "ghostevent/GhostBattlePassItem.h"

namespace ghostevent {

// Points into the saved record, so ReceiveReward's write through it is the claim itself. A type
// other than prem or plus falls to the normal track.
std::vector<bool>* GhostBPRewardItem::Track() const {
    BattlePassData* bp = GameData::gEData()->bpData.get();
    if (!bp) return nullptr;
    switch (_type) {
    case EnumData::BpType::prem:
        return &bp->isReceivedPrem;
    case EnumData::BpType::plus:
        return &bp->isReceivedPlus;
    default:
        return &bp->isReceivedNormal;
    }
}

// An index beyond the end of the track reads as not received; ReceiveReward lengthens the track
// when the claim is made.
bool GhostBPRewardItem::Received() const {
    const std::vector<bool>* track = Track();
    return track && _rwIndex >= 0 && static_cast<size_t>(_rwIndex) < track->size() &&
           (*track)[static_cast<size_t>(_rwIndex)];
}

void GhostBPRewardItem::ShowRays(bool on) {
    for (RewardData& r : _rewards)
        if (r.rays) r.rays->SetActive(on);
}

// Can be called again to rebuild the tile from the saved state; only the click handler is kept
// from the first call.
void GhostBPRewardItem::Init(int rwIndex, GhostBattlePassItem* bpItem) {
    _rwIndex = rwIndex;
    _bpItem = bpItem;
    if (!_wired && _button) _button->onClick += [this] { ReceiveReward(); };
    _wired = true;
    _ready = false;
    if (_button) _button->interactable = false;
    const bool received = Received();
    if (_receivedMark) _receivedMark->SetActive(received);
    ShowRays(false);
    const BattlePassData* bp = GameData::gEData()->bpData.get();
    // `indexComplete` is a count of reached levels, so at 3 the tiles 0, 1 and 2 open and tile 3
    // stays shut.
    if (!received && bp && rwIndex < bp->indexComplete) RewardRady();
}

void GhostBPRewardItem::RewardRady() {
    if (Received()) return;
    _ready = true;
    if (_button) _button->interactable = true;
    ShowRays(true);
}

void GhostBPRewardItem::ReceiveReward() {
    std::vector<bool>* track = Track();
    if (!_ready || !track || _rwIndex < 0 || Received()) return;
    // The tile is shut and the claim saved before any reward is handed out, so a second call made
    // while the rewards are being given finds nothing to take.
    _ready = false;
    if (_button) _button->interactable = false;
    if (_receivedMark) _receivedMark->SetActive(true);
    ShowRays(false);
    if (track->size() <= static_cast<size_t>(_rwIndex)) track->resize(static_cast<size_t>(_rwIndex) + 1, false);
    (*track)[static_cast<size_t>(_rwIndex)] = true;
    ++claimed;
    for (const RewardData& r : _rewards) {
        r.item.GetReward(r.count);
        if (r.item.rwType() == EnumData::RewardType::currency &&
            r.item.cType() == EnumData::CurrencyType::ghostRoulette)
            GameAnalitic::GERoullette("get", "battle_pass", r.count);
        // Raised once per reward, after the claim flag is set. The pass handler answers by
        // recomputing its badge from those flags, so raising it earlier would count this tile as
        // unclaimed.
        if (_bpItem) _bpItem->receiveRewardEvent.Raise(r.item, r.count);
    }
}

} // namespace ghostevent
