// The hub entry's counts, looks and markers.
#include "dungeons/DungeUIItem.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/NotificationItem.h"

namespace {
// A marker that is a badge lights its parents too (the tab's badge).
void Mark(engine::Object* marker, bool on) {
    if (!marker) return;
    if (auto* badge = marker->GetComponent<NotificationItem>())
        badge->SetNotification(on);
    else
        marker->SetActive(on);
}
} // namespace

void DungeUIItem::Init() {
    // Guards against a second subscription, which would refresh the entry twice per currency
    // change.
    if (_init) return;
    _init = true;
    _subs.Add(EventManager::CurrencyChange, [this](EnumData::CurrencyType, bool) { UpdateData(); });
}

void DungeUIItem::SetIndex(int index, const DungeHandler::DungeData& data) {
    _index = index;
    _type = data.type;
    // Until this is set the top is 0, and UpdateData would show every level as "Level 1 MAX".
    _maxLevel = data.maxLevel;
}

void DungeUIItem::UpdateData() {
    // OnEnable can call this before the saved entries exist, so a missing entry leaves the display
    // as it is.
    if (_index < 0 || _index >= static_cast<int>(GameData::dungeData.size())) return;
    const DungeData& e = GameData::dungeData[static_cast<size_t>(_index)];
    const int k = e.keys, a = e.adCount;
    // An active locker silences both markers but does not affect the count or the button.
    const bool open = !(_locker && _locker->activeSelf());
    Mark(_keyNotification, open && k > 0);
    Mark(_adNotification, open && k <= 0 && a > 0);
    const bool keys = k > 0, ads = !keys && a > 0;
    // Keys come first and rewarded entries count only once keys run out: 0 keys and 2 ads show
    // "2/2", while 5 keys show "5/2".
    const int shown = keys ? k : (ads ? a : 0);
    if (_keyCountText) _keyCountText->SetText(std::to_string(shown) + "/" + std::to_string(DungeHandler::kDailyKeys));
    if (_keyIcon) _keyIcon->sprite = ads ? _adSprite : _keySprite;
    if (_startButton) {
        _startButton->sprite = ads ? _adButtonSprite : _keyButtonSprite;
        _startButton->interactable = keys || ads;
    }
    if (_levelText) {
        // Clamps only the displayed value, not the save. Levels are stored from 0, so a top of 99
        // reads "Level 100 MAX".
        const int level = std::clamp(e.level, 0, _maxLevel);
        _levelText->SetText(level >= _maxLevel ? "Level " + std::to_string(level + 1) + " MAX"
                                               : "Level " + std::to_string(level + 1));
    }
}
