// A pass level's reward tile.
#include "battlepass/BPRewardItem.h"

#include "battlepass/BattlePassItem.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// Takes one reward tile from locked to ready to received. Init rebuilds that state from the save,
// RewardRady opens the tile when its level completes, and ReceiveReward pays and tells the level.
// The received flag is saved in the track that _isPrem selects, at _rwIndex, while _ready lives
// only in memory.
void Show(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}

std::vector<bool>* Track(bool prem) {
    BattlePassData* bp = GameData::bpData.get();
    if (!bp) return nullptr;
    return prem ? &bp->isReceivedPrem : &bp->isReceivedNormal;
}
} // namespace

bool BPRewardItem::Received() const {
    const std::vector<bool>* track = Track(_isPrem);
    // A level past the end of the saved track counts as not received.
    return track && _rwIndex >= 0 && static_cast<size_t>(_rwIndex) < track->size() &&
           (*track)[static_cast<size_t>(_rwIndex)];
}

void BPRewardItem::Init(int rwIndex, BattlePassItem* bpItem) {
    _rwIndex = rwIndex;
    _bpItem = bpItem;
    if (!_wired && _button) _button->onClick += [this] { ReceiveReward(); };
    _wired = true;
    if (_icon) _icon->sprite = _item.icon();
    if (_back && _item.rwType() == EnumData::RewardType::summon) _back->sprite = _item.back();
    if (_countText) _countText->SetText("x" + std::to_string(_count));
    _ready = false;
    if (_button) _button->interactable = false;
    const bool received = Received();
    Show(_receivedMark, received);
    Show(_readyMarker, false);
    Show(_shine, false);
    const BattlePassData* bp = GameData::bpData.get();
    // indexComplete is a number of levels, so with 3 complete the tiles at 0, 1 and 2 open.
    if (!received && bp && rwIndex < bp->indexComplete) RewardRady();
}

void BPRewardItem::RewardRady() {
    if (Received()) return;
    _ready = true;
    if (_button) _button->interactable = true;
    Show(_shine, true);
    Show(_readyMarker, true);
}

void BPRewardItem::ReceiveReward() {
    std::vector<bool>* track = Track(_isPrem);
    if (!_ready || !track || _rwIndex < 0 || Received()) return;
    // The tile is closed and its flag saved before the reward is granted, so whatever the grant
    // sets off already finds it taken. The event comes last because its listener reads the flags.
    _ready = false;
    if (_button) _button->interactable = false;
    Show(_receivedMark, true);
    Show(_readyMarker, false);
    Show(_shine, false);
    // Index 5 in a track of 3 makes it 6 long, with the levels between left unreceived.
    if (track->size() <= static_cast<size_t>(_rwIndex)) track->resize(static_cast<size_t>(_rwIndex) + 1, false);
    (*track)[static_cast<size_t>(_rwIndex)] = true;
    ++claimed;
    _item.GetReward(_count);
    if (_bpItem) _bpItem->receiveRewardEvent.Raise(_item, _count);
}
