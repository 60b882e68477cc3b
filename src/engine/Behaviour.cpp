// Behaviour lifecycle and the registry the main loop updates in creation order.
#include "engine/Behaviour.h"

#include <algorithm>

#include "engine/Object.h"

namespace engine {

namespace {
// Every live behaviour, in creation order; the per-frame walks use the shorter lists of
// those that have something to do each frame.
struct Registry {
    std::vector<Behaviour*> list;
    size_t holes = 0;
};
Registry gAll, gTick, gLate;
int gIterating = 0;

void Compact(Registry& r) {
    if (gIterating > 0 || r.holes == 0) return;
    std::erase(r.list, nullptr);
    r.holes = 0;
}

void CompactAll() {
    Compact(gAll);
    Compact(gTick);
    Compact(gLate);
}

void Remove(Registry& r, Behaviour* b) {
    // Entries only move on compaction, so the newest are at the back: search from there.
    for (size_t i = r.list.size(); i-- > 0;) {
        if (r.list[i] == b) {
            r.list[i] = nullptr;
            ++r.holes;
            return;
        }
    }
}

template <class F>
void ForEachLive(Registry& r, F&& f) {
    const size_t n = r.list.size();
    ++gIterating;
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = r.list[i]) f(*b);
    --gIterating;
    CompactAll();
}
} // namespace

Behaviour::Behaviour(const Behaviour& other)
    : _enabled(other._enabled), _ticks(other._ticks), _lateTicks(other._lateTicks) {}

Behaviour::~Behaviour() { Unregister(); }

void Behaviour::Register() {
    gAll.list.push_back(this);
    if (_ticks) gTick.list.push_back(this);
    if (_lateTicks) gLate.list.push_back(this);
}

void Behaviour::Unregister() {
    if (!_object) return;
    Remove(gAll, this);
    if (_ticks) Remove(gTick, this);
    if (_lateTicks) Remove(gLate, this);
    _object = nullptr;
    CompactAll();
}

bool Behaviour::isActiveAndEnabled() const { return _enabled && _object && _object->activeInHierarchy(); }

void Behaviour::SetEnabled(bool e) {
    if (_enabled == e) return;
    _enabled = e;
    if (!_object) return;
    const bool want = isActiveAndEnabled();
    if (want && !_awoken) {
        _awoken = true;
        Awake();
    }
    if (want != _enableSent) {
        _enableSent = want;
        want ? OnEnable() : OnDisable();
    }
}

void Behaviour::UpdateAll() {
    ForEachLive(gTick, [](Behaviour& b) {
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
    ForEachLive(gLate, [](Behaviour& b) {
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
    ForEachLive(gAll, [focus](Behaviour& b) {
        if (b.isActiveAndEnabled()) b.OnApplicationFocus(focus);
    });
}

void Behaviour::BroadcastPause(bool pause) {
    ForEachLive(gAll, [pause](Behaviour& b) {
        if (b.isActiveAndEnabled()) b.OnApplicationPause(pause);
    });
}

void Behaviour::BroadcastQuit() {
    ForEachLive(gAll, [](Behaviour& b) {
        if (b.isActiveAndEnabled()) b.OnApplicationQuit();
    });
}

size_t Behaviour::LiveCount() { return gAll.list.size() - gAll.holes; }

bool Behaviour::Walking() { return gIterating > 0; }

} // namespace engine
