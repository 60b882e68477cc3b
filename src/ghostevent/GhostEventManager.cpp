// The ghost event's window: opened once, over nine days after on the wall clock.
#include "ghostevent/GhostEventManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/DateTimeManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "engine/ui/Text.h"
#include "ghostevent/GhostEventData.h"
#include "ghostevent/GhostLevelManager.h"

namespace ghostevent {

using Battle = GhostEventData;

// Keeps the event's window. Init repairs the saved record and then subscribes UpdateTimers to the
// clock, which does nothing until LockEventShower opens the event for this run. The first tick
// after that fixes the end time if the record has none; later ticks write either the countdown or
// the closing text, and while time remains they also ask the level manager to open the day's
// level.
std::string GhostEventManager::RemainingText(double seconds) {
    return MyString::SetColorText("Time remaining: color_green " + MyString::GetAutoTime(seconds) + "&");
}

std::string GhostEventManager::HoldSaved(::GhostEventData& r, int levels, int weapons, double now) {
    std::string changed;
    auto note = [&changed](const std::string& what) { changed += (changed.empty() ? "" : ", ") + what; };
    if (r.level < 0 || r.level >= levels) {
        note("level " + std::to_string(r.level));
        r.level = std::clamp(r.level, 0, levels - 1);
    }
    if (r.weapon < 0 || r.weapon >= std::max(weapons, 1)) {
        note("weapon " + std::to_string(r.weapon));
        // Falls back to the first weapon, not to the nearest valid one.
        r.weapon = 0;
    }
    // An empty list is left alone, as GhostFinishManager::Finish lengthens it when needed.
    // Otherwise the resize keeps the leading records and fills new ones with 0.
    if (!r.records.empty() && r.records.size() != static_cast<size_t>(levels)) {
        note(std::to_string(r.records.size()) + " records");
        r.records.resize(static_cast<size_t>(levels), 0);
    }
    for (int32_t& rec : r.records)
        if (rec < 0) {
            note("a record of " + std::to_string(rec));
            rec = 0;
        }
    // Never opened stays never opened. An end that is not a number is an event long over;
    // one further ahead than the event lasts (an infinite one included) ends when a new
    // event would.
    if (std::isnan(r.eventTime) || r.eventTime == -INFINITY) {
        note("an end time that is no date");
        // Long past, yet not 0, which UpdateTimers would take as never opened and answer with a
        // fresh window.
        r.eventTime = 1;
    } else if (r.eventTime > now + Battle::kEventDays) {
        note("an end time too far ahead");
        r.eventTime = now + Battle::kEventDays;
    }
    return changed;
}

void GhostEventManager::Init() {
    // Start calls this too; a second pass would subscribe to the clock twice.
    if (_init) return;
    _init = true;
    ::GhostEventData& record = *GameData::gEData();
    const std::string held = HoldSaved(record, Battle::kLevels, _weaponCount, Battle::NowOADate());
    if (!held.empty())
        std::fprintf(stderr, "waveforge: the save held a ghost event out of range: held %s\n", held.c_str());
    if (_clock) _clock->everySecondEvent += [this] { UpdateTimers(); };
}

void GhostEventManager::LockEventShower() {
    if (_isOpenEvent) return;
    _isOpenEvent = true;
    eventOpened.Raise();
}

double GhostEventManager::TimeToOver() const {
    // Any positive value does: it keeps timeIsOver false until the event is opened.
    if (!_isOpenEvent) return 1;
    return (GameData::gEData()->eventTime - Battle::NowOADate()) * 86400.0;
}

void GhostEventManager::UpdateTimers() {
    if (!_isOpenEvent) return;
    ::GhostEventData& record = *GameData::gEData();
    // Must precede TimeToOver, which would count from an end of 0 and report the event as over.
    // Once set, the end stays, so later runs continue the same window.
    if (record.eventTime == 0) record.eventTime = Battle::NowOADate() + Battle::kEventDays;
    const double x = TimeToOver();
    if (x < 0) {
        const std::string over = MyString::SetColorText(kOverText);
        for (engine::ui::Text* t : _timers)
            if (t) t->text = over;
        return;
    }
    // Reached only while time remains, so an event already over never presents itself.
    if (!_eventShowed) {
        _eventShowed = true;
        if (_showPresentation) _showPresentation();
    }
    const std::string text = RemainingText(x);
    for (engine::ui::Text* t : _timers)
        if (t) t->text = text;
    if (_lManager) _lManager->OpenLevel();
}

} // namespace ghostevent
