// Behaviour lifecycle and the registry the main loop updates in creation order.
#include "engine/Behaviour.h"

#include <algorithm>

#include "engine/Object.h"

namespace engine {

namespace {
std::vector<Behaviour*> gAll;
int gIterating = 0;
size_t gHoles = 0;

void Compact() {
    if (gIterating > 0 || gHoles == 0) return;
    std::erase(gAll, nullptr);
    gHoles = 0;
}

template <class F>
void ForEachLive(F&& f) {
    const size_t n = gAll.size();
    ++gIterating;
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = gAll[i]) f(*b);
    --gIterating;
    Compact();
}
} // namespace

Behaviour::Behaviour(const Behaviour& other) : _enabled(other._enabled) {}

Behaviour::~Behaviour() { Unregister(); }

void Behaviour::Register() {
    _slot = gAll.size();
    gAll.push_back(this);
}

void Behaviour::Unregister() {
    if (!_object) return;
    // Slots only move on compaction, so search from the remembered one backwards.
    for (size_t i = std::min(_slot, gAll.size() ? gAll.size() - 1 : 0) + 1; i-- > 0;) {
        if (gAll[i] == this) {
            gAll[i] = nullptr;
            ++gHoles;
            break;
        }
    }
    _object = nullptr;
    Compact();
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
    ForEachLive([](Behaviour& b) {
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
    ForEachLive([](Behaviour& b) {
        if (b._started && b.isActiveAndEnabled()) b.LateUpdate();
    });
}

void Behaviour::BroadcastFocus(bool focus) {
    ForEachLive([focus](Behaviour& b) {
        if (b.isActiveAndEnabled()) b.OnApplicationFocus(focus);
    });
}

void Behaviour::BroadcastPause(bool pause) {
    ForEachLive([pause](Behaviour& b) {
        if (b.isActiveAndEnabled()) b.OnApplicationPause(pause);
    });
}

void Behaviour::BroadcastQuit() {
    ForEachLive([](Behaviour& b) {
        if (b.isActiveAndEnabled()) b.OnApplicationQuit();
    });
}

size_t Behaviour::LiveCount() { return gAll.size() - gHoles; }

bool Behaviour::Walking() { return gIterating > 0; }

} // namespace engine
