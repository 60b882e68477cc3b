// The leaderboard and exchange autoplay policy.
#include "autoplay/GhostRankAutoplay.h"

#include <cmath>

#include "autoplay/Press.h"
#include "autoplay/TutorialAutoplay.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "ghostevent/ChangeCurrencyManager.h"
#include "ghostevent/LeaderBordManager.h"

bool GhostRankAutoplay::Press(engine::ui::Button* b) { return autoplay::Press(b, presses); }

void GhostRankAutoplay::Update() {
    if (TutorialAutoplay::Teaching()) return;
    _wait -= engine::Time::unscaledDeltaTime;
    if (_wait > 0) return;
    _wait = _thinkEvery;
    Think();
}

bool GhostRankAutoplay::OpenPage(const char* name) {
    const scene::GhostEventPage* page = _ghost.Page(name);
    if (!page || !page->tab) return false;
    // An open screen is in use (an event battle may be running on it): come back later.
    if (!_ghost.panel || _ghost.panel->activeInHierarchy() || !Press(_ghost.entry)) return false;
    // The event's presentation comes over the pages the first time it opens in a run.
    if (_ghost.presentation && _ghost.presentation->activeInHierarchy()) Press(_ghost.presentationOk);
    Press(page->tab);
    return page->page && page->page->activeInHierarchy();
}

void GhostRankAutoplay::Close() { Press(_ghost.close); }

void GhostRankAutoplay::Exchange(int amount) {
    ghostevent::ChangeCurrencyManager* ex = _rank.exchange;
    if (!ex || amount <= 0 || !OpenPage("TRADE")) return;
    // Tens first, then ones; each press is one a player makes.
    while (ex->pointBuf() + 10 <= amount && Press(_rank.plusTen)) {
    }
    while (ex->pointBuf() < amount && Press(_rank.plusOne)) {
    }
    const int sent = ex->pointBuf();
    if (Press(_rank.send)) exchanged += sent;
    Close();
}

void GhostRankAutoplay::Think() {
    const ghostevent::LeaderBordManager* board = _rank.leaders;
    if (!board || !_ghost.entry || GameData::gEData()->receivedLeaderReward) return;
    const double left = ghostevent::LeaderBordManager::SecondsToEventEnd();
    if (!std::isfinite(left)) return; // not opened yet
    const int coins = GameData::GetCurrency(EnumData::CurrencyType::ghostCoin);
    const bool last = left < _lastHours * 3600;
    if (coins > 0 && (last || coins > _keepForShop)) Exchange(last ? coins : coins - _keepForShop);
    if (left >= 0 || !_rank.claim || !_rank.claim->object()->activeSelf()) return;
    // The screen is left alone while it is in use: OpenPage refuses an open screen.
    if (!OpenPage("RANK")) return;
    if (Press(_rank.claim)) claimed = true;
    Close();
}
