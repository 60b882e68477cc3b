/*
 * Attack shows the figures and arms _wait; when that runs out, Update strikes and arms _nightOff,
 * which later hides the night. Both timers use -1 for idle, since 0 is a live value that falls due
 * on the next moving frame.
 */
#include "skills/SkillArcher.h"

#include "battle/GroundMover.h"
#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "skills/SkillStats.h"

void SkillArcher::Awake() {
    SkillBase::Awake();
    if (engine::Object* b = object()->Find("Blast")) {
        _blast = b->GetComponent<engine::SkeletonAnimation>();
        _blastStart = b->localPosition;
    }
    _night = object()->Find("Night");
    if (_blast) _blast->onComplete += [this](const std::string&) { _blast->object()->SetActive(false); };
}

void SkillArcher::OnDestroy() {
    // A blast left on the ground goes with the skill.
    if (_blast && _blast->object()->parent() != object()) _blast->object()->SetParent(object());
    SkillBase::OnDestroy();
}

bool SkillArcher::nightShown() const { return _night && _night->activeSelf(); }

void SkillArcher::Attack() {
    SkillStats::Used(_data->_class);
    if (_blast) {
        engine::Object* b = _blast->object();
        // The last strike may have left the blast under the moving ground. It has to come home
        // before localPosition is reset, because that position is relative to the parent.
        if (b->parent() != object()) b->SetParent(object());
        b->localPosition = _blastStart;
        _blast->Play("start", false);
        b->SetActive(true);
    }
    PlayTrack("start", false);
    ShowLook(true);
    if (_night) _night->SetActive(true);
    _wait = _data->_animationDelay;
}

void SkillArcher::Update() {
    const float dt = engine::Time::deltaTime;
    // Checked ahead of _wait, which is already idle while the night lingers; after the return
    // below this countdown would never run.
    if (_nightOff >= 0) {
        if (CountDown(_nightOff, dt)) {
            _nightOff = -1;
            if (_night) _night->SetActive(false);
        }
    }
    if (_wait < 0) return;
    if (!CountDown(_wait, dt)) return;
    _wait = -1;
    if (_blast && GroundMover::movObject) _blast->object()->SetParent(GroundMover::movObject, -1, true);
    StrikeAll();
    _nightOff = kNightAfterHit;
}
