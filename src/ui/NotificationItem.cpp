// Badge propagation up the badge tree.
#include "ui/NotificationItem.h"

#include <algorithm>

#include "engine/Object.h"
#include "ui/SceneLife.h"

// Carries a badge's state up through its parents and keeps the links between badges valid as they
// come and go. On recurses upwards and enters each badge in its parents' _childs; Off takes it out
// again and climbs further only where that list is empty. Watch records every announced link on
// both sides, which is what lets this destructor clear the pointers others hold to the badge.
// Parent links must not form a loop, since the recursion has no other end.
NotificationItem::~NotificationItem() {
    // Only parents we announced ourselves to are known to be alive: they tell us when they go.
    for (NotificationItem* p : _watching) {
        std::erase(p->_watchers, this);
        // A badge that goes away while on no longer holds its parents on.
        if (std::find(p->_childs.begin(), p->_childs.end(), this) != p->_childs.end()) {
            std::erase(p->_childs, this);
            if (p->_childs.empty() && p->_isOn && SceneLife::Live(p->object())) p->Off();
        }
    }
    // Children keep their parent slot but with null in it, which is why the loops over
    // _perentNotificaions test each entry.
    for (NotificationItem* w : _watchers) {
        std::replace(w->_perentNotificaions.begin(), w->_perentNotificaions.end(), this,
                     static_cast<NotificationItem*>(nullptr));
        std::erase(w->_watching, this);
    }
}

void NotificationItem::OnEnable() {
    for (NotificationItem* p : _perentNotificaions)
        if (p) Watch(p);
    if (_otherNotification) _otherNotification->SetActive(!_isOn);
}

void NotificationItem::Watch(NotificationItem* parent) {
    // On, Off and OnEnable announce the same parents repeatedly; one entry per link is enough.
    if (std::find(_watching.begin(), _watching.end(), parent) != _watching.end()) return;
    _watching.push_back(parent);
    parent->_watchers.push_back(this);
}

void NotificationItem::Show(bool on) {
    engine::Object* badge = _badge ? _badge : object();
    if (badge) badge->SetActive(on);
    if (_otherNotification) _otherNotification->SetActive(!on);
}

void NotificationItem::On() {
    for (NotificationItem* p : _perentNotificaions) {
        if (!p) continue;
        Watch(p);
        p->On();
        p->AddChild(this, true);
    }
    _isOn = true;
    Show(true);
}

void NotificationItem::Off() {
    // With two children on, the first to go off leaves one entry here and this badge stays on; the
    // second empties the list and lets it go off.
    if (!_childs.empty()) return;
    for (NotificationItem* p : _perentNotificaions) {
        if (!p) continue;
        Watch(p);
        // The child must leave the list before the parent's Off, which would otherwise find it
        // there and return at once.
        p->AddChild(this, false);
        p->Off();
    }
    _isOn = false;
    Show(false);
}

void NotificationItem::AddChild(NotificationItem* child, bool isAdd) {
    auto it = std::find(_childs.begin(), _childs.end(), child);
    if (isAdd) {
        if (it == _childs.end()) _childs.push_back(child);
    } else if (it != _childs.end()) {
        _childs.erase(it);
    }
}

void NotificationItem::AddParent(NotificationItem* parent) {
    if (!parent) return;
    _perentNotificaions.push_back(parent);
    Watch(parent);
}
