// Queued reward pop-ups.
#include "ui/RewardPanel.h"

#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ModalQueue.h"

namespace {
// The hint waits so that the tap that earned the reward does not dismiss it unseen.
constexpr double kTapToCloseAfter = 1.0;
} // namespace

// The timer's callback and the queue's request both capture `this`, so the timer is cancelled and
// the queue told to forget the panel before the object goes.
RewardPanel::~RewardPanel() {
    if (_tapTimer) engine::Scheduler::Cancel(_tapTimer);
    if (_queue) _queue->Forget(panel());
}

engine::Object* RewardPanel::panel() { return _panel ? _panel : object(); }

std::string RewardPanel::CountText(int count) {
    if (count < 1) return {};
    std::string s = "x";
    s += std::to_string(count);
    return s;
}

void RewardPanel::SetData(const std::string& icon, int count, const std::string& caption) {
    _rData.push_back(RewardData{icon, count, caption});
    if (!_queue) {
        ShowFirst();
        return;
    }
    // Rewards that come while one shows or waits follow it; the first waits for any other
    // pop-up that is up.
    if (_rData.size() > 1) return;
    _queue->Request(
        panel(),
        [this] {
            // Close may have emptied the list before the turn came, and ShowFirst reads front(),
            // which needs an entry.
            if (!_rData.empty()) ShowFirst();
        },
        true);
}

void RewardPanel::ShowFirst() {
    const RewardData& d = _rData.front();
    if (_tapToClose) _tapToClose->SetActive(false);
    if (engine::Object* p = panel()) p->SetActive(true);
    if (_countText) _countText->SetText(d.caption.empty() ? CountText(d.count) : d.caption);
    if (_icon) _icon->sprite = d.icon;
    // A timer left from the reward before would raise the hint early on this one, so it is
    // cancelled and the wait starts again.
    if (_tapTimer) engine::Scheduler::Cancel(_tapTimer);
    _tapTimer = engine::Scheduler::After(kTapToCloseAfter, engine::TimeKind::scaled, [this] {
        _tapTimer = 0;
        if (_tapToClose) _tapToClose->SetActive(true);
    });
    if (_animation) {
        _animation->Play("start", false);
        _animation->Queue("idle", true);
    }
}

bool RewardPanel::CanClose() {
    engine::Object* p = panel();
    return p && p->activeInHierarchy() && (!_tapToClose || _tapToClose->activeSelf());
}

// The reward on show stays at the front until this removes it: with two listed, the first Close
// shows the second and the next hides the panel. CanClose is not checked here; that is left to the
// caller.
void RewardPanel::Close() {
    if (!_rData.empty()) _rData.pop_front();
    if (!_rData.empty()) {
        ShowFirst();
        return;
    }
    if (_tapTimer) engine::Scheduler::Cancel(_tapTimer);
    _tapTimer = 0;
    if (engine::Object* p = panel()) p->SetActive(false);
}
