// Behaviour lifecycle and the registry the main loop updates in creation order.
#include "engine/Behaviour.h"

#include <bit>
#include <cstdint>

#include "engine/Object.h"

namespace engine {

namespace {
// Every behaviour in creation order, and the behaviours that update (or late-update) with a
// bit each for whether they take part in the walk now: active, enabled, and either not yet
// started or awake. A frame visits only the set bits, so pooled objects, hidden panels and
// behaviours resting between jobs cost nothing.
struct Registry {
    int which;
    std::vector<Behaviour*> list;
    std::vector<uint64_t> live; // bit i belongs to list[i]
    size_t holes = 0;
};
Registry gAll{0, {}, {}}, gTick{1, {}, {}}, gLate{2, {}, {}};
int gIterating = 0;
bool gCompactDue = false; // some registry has enough holes to be squeezed

bool Bit(const Registry& r, size_t i) { return (r.live[i >> 6] >> (i & 63)) & 1u; }
void SetBit(Registry& r, size_t i, bool on) {
    const uint64_t m = uint64_t{1} << (i & 63);
    if (on)
        r.live[i >> 6] |= m;
    else
        r.live[i >> 6] &= ~m;
}
} // namespace

// Registry bookkeeping that needs the behaviour's private slots.
struct RegistryAccess {
    static void Compact(Registry& r) {
        if (r.holes == 0) return;
        std::vector<uint64_t> bits((r.list.size() - r.holes + 63) / 64, 0);
        size_t out = 0;
        for (size_t i = 0; i < r.list.size(); ++i) {
            Behaviour* b = r.list[i];
            if (!b) continue;
            if (Bit(r, i)) bits[out >> 6] |= uint64_t{1} << (out & 63);
            r.list[out] = b;
            b->_slots[r.which] = out;
            ++out;
        }
        r.list.resize(out);
        r.live = std::move(bits);
        r.holes = 0;
    }
    static void Add(Registry& r, Behaviour* b) {
        b->_slots[r.which] = r.list.size();
        r.list.push_back(b);
        if (r.list.size() > r.live.size() * 64) r.live.push_back(0);
    }
    static void Remove(Registry& r, Behaviour* b) {
        const size_t i = b->_slots[r.which];
        r.list[i] = nullptr;
        SetBit(r, i, false);
        // Holes are skipped by the walks; squeezing them out waits until they are a quarter.
        if (++r.holes * 4 >= r.list.size()) gCompactDue = true;
    }
    static void SetLive(Registry& r, Behaviour* b, bool live) { SetBit(r, b->_slots[r.which], live); }
};

namespace {
void CompactAll() {
    if (!gCompactDue || gIterating > 0) return;
    gCompactDue = false;
    RegistryAccess::Compact(gAll);
    RegistryAccess::Compact(gTick);
    RegistryAccess::Compact(gLate);
}

// Visits the entries whose bit is set, in creation order. A call may put later entries to
// sleep or wake them, so the word is read again after each one; entries added during the
// walk wait for the next frame.
template <class F>
void ForEachLive(Registry& r, F&& f) {
    const size_t n = r.list.size();
    ++gIterating;
    for (size_t w = 0; w * 64 < n; ++w) {
        uint64_t bits = r.live[w];
        while (bits) {
            const int bit = std::countr_zero(bits);
            const size_t i = w * 64 + static_cast<size_t>(bit);
            if (i >= n) break;
            f(*r.list[i]);
            bits = bit == 63 ? 0 : r.live[w] & (~uint64_t{0} << (bit + 1));
        }
    }
    --gIterating;
    CompactAll();
}

template <class F>
void ForEach(Registry& r, F&& f) {
    const size_t n = r.list.size();
    ++gIterating;
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = r.list[i]) f(*b);
    --gIterating;
    CompactAll();
}
} // namespace

Behaviour::Behaviour(const Behaviour& other)
    : _enabled(other._enabled), _ticks(other._ticks), _lateTicks(other._lateTicks), _updates(other._updates),
      _sleeping(other._sleeping) {}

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
    RefreshLive();
}

void Behaviour::RefreshLive() {
    if (!_object) return;
    // Start runs in the first walk that sees the behaviour, asleep or not.
    const bool walk = _enableSent && (!_started || !_sleeping);
    if (_ticks) RegistryAccess::SetLive(gTick, this, walk && (!_started || _updates));
    if (_lateTicks) RegistryAccess::SetLive(gLate, this, walk);
}

void Behaviour::SetTicking(bool on) {
    if (_sleeping == !on) return;
    _sleeping = !on;
    RefreshLive();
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

void Behaviour::StartNow() {
    _started = true;
    RefreshLive();
    Start();
}

void Behaviour::UpdateAll() {
    ForEachLive(gTick, [](Behaviour& b) {
        if (!b.isActiveAndEnabled()) return;
        if (!b._started) {
            b.StartNow();
            if (!b.isActiveAndEnabled() || !b._updates || b._sleeping) return;
        }
        b.Update();
    });
}

void Behaviour::LateUpdateAll() {
    ForEachLive(gLate, [](Behaviour& b) {
        if (!b.isActiveAndEnabled()) return;
        if (!b._started) { // a behaviour with only a late update starts here
            b.StartNow();
            if (!b.isActiveAndEnabled() || b._sleeping) return;
        }
        b.LateUpdate();
    });
}

void Behaviour::BroadcastFocus(bool focus) {
    ForEach(gAll, [focus](Behaviour& b) {
        if (b.isActiveAndEnabled()) b.OnApplicationFocus(focus);
    });
}

void Behaviour::BroadcastPause(bool pause) {
    ForEach(gAll, [pause](Behaviour& b) {
        if (b.isActiveAndEnabled()) b.OnApplicationPause(pause);
    });
}

void Behaviour::BroadcastQuit() {
    ForEach(gAll, [](Behaviour& b) {
        if (b.isActiveAndEnabled()) b.OnApplicationQuit();
    });
}

size_t Behaviour::LiveCount() { return gAll.list.size() - gAll.holes; }

bool Behaviour::Walking() { return gIterating > 0; }

} // namespace engine
