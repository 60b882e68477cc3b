// The death sequence and the defeat panel.
#include "battle/LostManager.h"

#include "balance/DataCalculation.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "ui/BlackBack.h"
#include "ui/ModalQueue.h"

// The close task captures this object, so it must not outlive it; cancelling the death task also
// means a defeat still pending at teardown is never announced.
LostManager::~LostManager() {
    engine::Scheduler::Cancel(_dieTask);
    engine::Scheduler::Cancel(_closeTask);
    if (_modalQueue) _modalQueue->Forget(_panel);
}

void LostManager::Start() {
    _subs.Add(EventManager::PlayerDie, [this] { OpenLostPanel(); });
    if (_closeButton) _closeButton->onClick += [this] { Close(); };
}

// Runs on real time, so a stopped game clock cannot hold it up. A second call within the 3.3 s
// restarts the wait, so one defeat is raised, not two. The time scale is set back to 2 or 1 before
// the event, so listeners already run at normal pace.
void LostManager::PlayerDie() {
    engine::Scheduler::Cancel(_dieTask);
    _dieTask = engine::Scheduler::After(kDeathSeconds, engine::TimeKind::real, [] {
        engine::Time::timeScale = GameData::boost.speedBoost > 0 ? 2.0f : 1.0f;
        EventManager::PlayerDie.Raise();
    });
}

void LostManager::OpenLostPanel(bool /*itsBoss*/) { OpenLostPanel(); }

// The first check that holds puts its hint on top: with only CheckSonPower true the order is
// sonPower, enhance, summon. With none true, enhance leads.
std::vector<LostManager::LostOfferType> LostManager::HintOrder() {
    using T = LostOfferType;
    if (DataCalculation::CheckEnhance()) return {T::enhance, T::summon, T::sonPower};
    if (DataCalculation::CheckSonPower()) return {T::sonPower, T::enhance, T::summon};
    if (DataCalculation::CheckSummonPower()) return {T::summon, T::enhance, T::sonPower};
    return {T::enhance, T::summon, T::sonPower};
}

void LostManager::OpenLostPanel() {
    _callboss = true;
    if (GameData::gameMode != EnumData::GameMode::standart) {
        // Dungeons and the event settle their own defeats.
        Close();
        return;
    }
    if (_modalQueue && _panel) {
        // The panel waits while another pop-up is up; its close button counts from its showing.
        if (_waiting) return;
        // Set before the request, so the flag ends up cleared even if the callback runs at once.
        _waiting = true;
        _modalQueue->Request(_panel, [this] {
            _waiting = false;
            ShowLostPanel();
        });
        return;
    }
    ShowLostPanel();
}

void LostManager::ShowLostPanel() {
    if (_closeButton && _closeButton->object()) {
        _closeButton->object()->SetActive(false);
        // A timer left from an earlier showing would reveal the button too soon: reopened after
        // 1.5 s, it would appear 0.5 s later.
        engine::Scheduler::Cancel(_closeTask);
        _closeTask = engine::Scheduler::After(kCloseDelay, engine::TimeKind::real, [this] {
            if (_closeButton && _closeButton->object()) _closeButton->object()->SetActive(true);
        });
    }
    SetData(HintOrder());
}

void LostManager::SetData(const std::vector<LostOfferType>& types) {
    if (_panel) _panel->SetActive(true);
    for (size_t p = 0; p < types.size(); ++p) {
        for (LostOfferObject* row : _lostOffers) {
            if (!row || row->type != types[p]) continue;
            if (row->object()) row->object()->SetSiblingIndex(static_cast<int>(p));
            // Only the first hint leads anywhere, and only once the main quests are far enough.
            row->SetButton(p == 0 && GameData::questData.qNumber > 11);
            break;
        }
    }
    // Runs after the reordering, since each move can shift other rows' indices. With a spacing of
    // 90, index 2 lands at y = 180.
    if (_rowSpacing > 0)
        for (LostOfferObject* row : _lostOffers)
            if (row && row->object()) row->object()->localPosition.y = _rowSpacing * row->object()->GetSiblingIndex();
}

void LostManager::ShowCallBossButton() { _callboss = false; }

void LostManager::Close() {
    // OpenLostPanel also calls this outside the standard mode, where a panel may not be set.
    if (!_panel) return;
    // A panel shown on the modal backdrop leaves it through its BlackBack.
    if (auto* modal = _panel->GetComponent<BlackBack>())
        modal->Close();
    else
        _panel->SetActive(false);
}
