// A mine cell: its look, taps, unlocking and blows.
#include "mine/MineCell.h"

#include "battle/HitsGenerator.h"
#include "battle/ParticleEffect.h"
#include "core/GameData.h"
#include "mine/MineState.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "mine/MineItem.h"
#include "mine/MineManager.h"
#include "mine/MineTool.h"

namespace {
using State = EnumData::MineCellState;
// Keeps one cell's flags, widgets and saved state in step as it is drawn, unlocked, tapped and
// struck. SetData rebuilds the cell from an item and a state, Unlock makes it reachable, and
// Explosion cracks or digs it. Ordinary items pay from Explosion, while rooms ignore blows and pay
// from OnClick. The save slot is the cell's position in the manager, and a position outside the
// saved list is not written.
void SaveState(int position, State state) {
    if (!GameData::mineData || position < 0 || position >= static_cast<int>(GameData::mineData->items.size())) return;
    GameData::mineData->items[static_cast<size_t>(position)].state = static_cast<int32_t>(state);
}
} // namespace

const MineItem& MineCell::item() const { return _manager->Item(_item); }
int MineCell::position() const { return _manager ? _manager->GetCellIndex(this) : -1; }

void MineCell::SetData(const MineItem& data, State state) {
    _item = data._index;
    SaveState(position(), state);
    mine::Show(_rays, false);
    mine::Show(_rewardIcon, false);
    // A room keeps its picture even when cleared; any other item loses it once dug.
    if ((!data._icon.empty() && state != State::clear) || data._isRoom) {
        if (_icon) {
            if (!data._icon.empty())
                _icon->sprite =
                    data._icon[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(data._icon.size())))];
            mine::Show(_icon, true);
        }
        if (state != State::clear && !data._rewardIcon.empty()) {
            if (_rewardIcon) _rewardIcon->sprite = data._rewardIcon;
            mine::Show(_rewardIcon, true);
            mine::Show(_rays, true);
        }
    } else {
        mine::Show(_icon, false);
    }
    // A stone restored as damaged is no longer intact, so the next axe blow digs it out.
    _isStrone = data._isStone && state != State::damaged;
    isOpen = state != State::full;
    isClear = _isEmpty = state == State::clear;
    mine::Show(_lock, state == State::full);
    if (_healthBar) {
        _healthBar->SetFill(0.5f);
        mine::Show(_healthBar, state == State::damaged);
    }
    Select(false);
}

void MineCell::OnClick() {
    if (!_manager || !_manager->toolIsRady) return;
    MineTool* tool = _manager->currentTool;
    const MineItem& data = item();
    // Rooms are let through with no axes held, because their reward is paid below without a tool.
    if (tool && tool->_type == CurrencyType::axe && tool->held() <= 0 && !data._isRoom) {
        _manager->NoAxe();
        return;
    }
    // A room part pays only once it is reached: a locked one keeps its lock and its reward.
    if (data._isRoom && isOpen && !_isEmpty) {
        GetReward();
        mine::Show(_rewardIcon, false);
        mine::Show(_rays, false);
        _isEmpty = true;
        // Saved as clear so that SetData restores _isEmpty and the reward is not paid again.
        SaveState(position(), State::clear);
    }
    if (tool && (!_manager->isDefault() || (isOpen && !isClear))) tool->ActivateForCell(this);
}

void MineCell::Unlock() {
    isOpen = true;
    mine::Show(_lock, false);
    const int p = position();
    // A cleared cell keeps its saved state; writing open over it would let a room pay again after
    // a reload.
    if (GameData::mineData && p >= 0 && p < static_cast<int>(GameData::mineData->items.size()) &&
        GameData::mineData->items[static_cast<size_t>(p)].state != static_cast<int32_t>(State::clear))
        SaveState(p, State::open);
    const MineItem& data = item();
    if (data._isRoom || data._index == 0) {
        // The cell counts as clear at once, but _isEmpty stays false so that a room's reward still
        // waits for a tap.
        isClear = true;
        _manager->ClearCells(this);
    }
}

void MineCell::CheckOpen() {
    if (!isOpen) Unlock();
}

void MineCell::Explosion(CurrencyType type) {
    if (type == CurrencyType::bomb && _explosionEffect) _explosionEffect->Play();
    const MineItem& data = item();
    if (data._isRoom || _isEmpty) return;
    // The first axe blow only cracks an intact stone; the second finds _isStrone false and goes on
    // to dig. Any other tool digs it out at once.
    if (type == CurrencyType::axe && _isStrone) {
        if (_healthBar) {
            _healthBar->SetFill(0.5f);
            mine::Show(_healthBar, true);
        }
        _isStrone = false;
        SaveState(position(), State::damaged);
        return;
    }
    mine::Show(_healthBar, false);
    mine::Show(_icon, false);
    mine::Show(_rewardIcon, false);
    mine::Show(_rays, false);
    mine::Show(_lock, false);
    if (data._index != 0 && _clearEffect) _clearEffect->Play();
    _isEmpty = true;
    isOpen = true;
    GetReward();
    isClear = true;
    SaveState(position(), State::clear);
    _manager->ClearCells(this);
}

void MineCell::GetReward() {
    // Not const, since SetChestReward writes the drawn reward into the manager's own item. The
    // draw has to come before cType and _count are read, or the loot would follow the previous
    // draw.
    MineItem& data = _manager->Item(_item);
    if (data._isChest) data.SetChestReward();
    MineLoot loot;
    if (data.isReward()) {
        loot.spawner = _lootSpawner;
        loot.piece = _manager->_lootPiece;
        loot.layer = _manager->_lootLayer;
        loot.point = _manager->GetCurrencyPoint(data.cType());
    }
    const int n = data.GetReward(loot, data._count);
    if (n != 0 && _manager->hitsGenerator && object())
        _manager->hitsGenerator->StartEffect(data._reward.icon(), "x" + std::to_string(n), object()->position());
}

void MineCell::Select(bool on) { mine::Show(_selectFrame, on); }
