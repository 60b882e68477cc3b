// Behaviour lifecycle and the registry the main loop updates in creation order.
#include "engine/Behaviour.h"

#include <algorithm>

#include "engine/Object.h"

namespace engine {

namespace {
// Every behaviour in creation order, and the behaviours that update (or late-update) with a
// flag each for whether they are active and enabled now: a frame walks a compact array and
// skips pooled, hidden objects without touching them.
struct Entry {
    Behaviour* b;
    bool live;
};
struct Registry {
    int which;
    std::vector<Entry> list;
    size_t holes = 0;
};
Registry gAll{0, {}}, gTick{1, {}}, gLate{2, {}};
int gIterating = 0;
} // namespace

// Registry bookkeeping that needs the behaviour's private slots.
struct RegistryAccess {
    static void Compact(Registry& r) {
        if (gIterating > 0 || r.holes == 0) return;
        size_t out = 0;
        for (size_t i = 0; i < r.list.size(); ++i) {
            if (!r.list[i].b) continue;
            r.list[out] = r.list[i];
            r.list[out].b->_slots[r.which] = out;
            ++out;
        }
        r.list.resize(out);
        r.holes = 0;
    }
    static void Add(Registry& r, Behaviour* b) {
        b->_slots[r.which] = r.list.size();
        r.list.push_back({b, false});
    }
    static void Remove(Registry& r, Behaviour* b) {
        Entry& e = r.list[b->_slots[r.which]];
        e.b = nullptr;
        ++r.holes;
    }
    static void SetLive(Registry& r, Behaviour* b, bool live) { r.list[b->_slots[r.which]].live = live; }
};

namespace {
void CompactAll() {
    RegistryAccess::Compact(gAll);
    RegistryAccess::Compact(gTick);
    RegistryAccess::Compact(gLate);
}

template <class F>
void ForEachLive(Registry& r, bool liveOnly, F&& f) {
    const size_t n = r.list.size();
    ++gIterating;
    for (size_t i = 0; i < n; ++i) {
        const Entry& e = r.list[i];
        if (e.b && (e.live || !liveOnly)) f(*e.b);
    }
    --gIterating;
    CompactAll();
}
} // namespace

Behaviour::Behaviour(const Behaviour& other)
    : _enabled(other._enabled), _ticks(other._ticks), _lateTicks(other._lateTicks) {}

Behaviour::~Behaviour() { Unregister(); }

void Behaviour::Register() {
    RegistryAccess::Add(gAll, this);
    if (_ticks) RegistryAccess::Add(gTick, this);
    if (_lateTicks) RegistryAccess::Add(gLate, this);
}

void Behaviour::Unregister() {
    if (!_object) return;
    RegistryAccess::Remove(gAll, this);
    if (_ticks) RegistryAccess::Remove(gTick, this);
    if (_lateTicks) RegistryAccess::Remove(gLate, this);
    _object = nullptr;
    CompactAll();
}

void Behaviour::MarkSent(bool sent) {
    _enableSent = sent;
    if (!_object) return;
    if (_ticks) RegistryAccess::SetLive(gTick, this, sent);
    if (_lateTicks) RegistryAccess::SetLive(gLate, this, sent);
}

void Behaviour::Sync(bool want) {
    if (want && !_awoken) {
        _awoken = true;
        Awake();
    }
    if (want != _enableSent) {
        MarkSent(want);
        want ? OnEnable() : OnDisable();
    }
}

bool Behaviour::isActiveAndEnabled() const { return _enabled && _object && _object->activeInHierarchy(); }

void Behaviour::SetEnabled(bool e) {
    if (_enabled == e) return;
    _enabled = e;
    if (!_object) return;
    Sync(isActiveAndEnabled());
}

void Behaviour::UpdateAll() {
    ForEachLive(gTick, true, [](Behaviour& b) {
        if (!b.isActiveAndEnabled()) return;
        if (!b._started) {
            b._started = true;
            b.Start();
            if (!b.isActiveAndEnabled()) return;
        }
        b.Update();
    });
}

void Behaviour::LateUpdateAll() {
    ForEachLive(gLate, true, [](Behaviour& b) {
        if (!b.isActiveAndEnabled()) return;
        if (!b._started) { // a behaviour with only a late update starts here
            b._started = true;
            b.Start();
            if (!b.isActiveAndEnabled()) return;
        }
        b.LateUpdate();
    });
}

void Behaviour::BroadcastFocus(bool focus) {
    ForEachLive(gAll, false, [focus](Behaviour& b) {
        if (b.isActiveAndEnabled()) b.OnApplicationFocus(focus);
    });
}

void Behaviour::BroadcastPause(bool pause) {
    ForEachLive(gAll, false, [pause](Behaviour& b) {
        if (b.isActiveAndEnabled()) b.OnApplicationPause(pause);
    });
}

void Behaviour::BroadcastQuit() {
    ForEachLive(gAll, false, [](Behaviour& b) {
        if (b.isActiveAndEnabled()) b.OnApplicationQuit();
    });
}

size_t Behaviour::LiveCount() { return gAll.list.size() - gAll.holes; }

bool Behaviour::Walking() { return gIterating > 0; }

} // namespace engine
