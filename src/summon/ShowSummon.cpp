/*
 * Collects drawn items and reveals them one per countdown through the callbacks. The first Show on
 * a closed panel clears the previous reveal; later ones add to the queue. Only pointers are kept,
 * so the items must outlive the reveal.
 */
#include "summon/ShowSummon.h"

#include "core/GameData.h"
#include "engine/Object.h"
#include "summon/SummonItem.h"

bool ShowSummon::visible() const { return _panel ? _panel->activeSelf() : _shown; }

void ShowSummon::Show(const SummonItem& item) {
    if (!visible()) {
        _pending = 0;
        _queue.clear();
        _revealed.clear();
        _countdown = 0;
        if (onClear) onClear();
        if (_closeButton) _closeButton->SetActive(false);
        _shown = true;
        if (_panel) _panel->SetActive(true);
    }
    GameData::lastSummonType = item.type();
    _queue.push_back(&item);
    ++_pending;
}

void ShowSummon::Update(float unscaledDt) {
    if (_pending <= 0) return;
    if (!visible()) { // closed from outside (Esc, a tap beside it): nothing left to reveal
        _pending = 0;
        return;
    }
    _countdown -= unscaledDt;
    // The countdown starts at 0, so the first item appears on the first frame with time in it, and
    // at most one per frame.
    if (_countdown < 0) CreateCell();
}

void ShowSummon::CreateCell() {
    _countdown = _delay;
    // With A, B, C queued and three pending, index 2 gives C, then B, then A.
    const SummonItem* item = _queue[static_cast<size_t>(_pending - 1)];
    --_pending;
    _revealed.push_back(item);
    if (onReveal) onReveal(*item);
    if (_pending == 0 && _closeButton) _closeButton->SetActive(true);
}

void ShowSummon::Skip() {
    while (_pending > 0) CreateCell();
}

void ShowSummon::Hide() {
    _pending = 0;
    _shown = false;
    if (_panel) _panel->SetActive(false);
}
