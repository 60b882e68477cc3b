// What shots and enemy hits aim at: the enemies and the hero. A target can vanish while a
// shot is in flight (its location is rebuilt), so shooters hold a LiveRef, which answers
// null once the target is gone.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/Vec2.h"

class ITarget {
public:
    virtual ~ITarget() = default;
    virtual bool isCrit() const = 0;
    virtual void SetIsCrit(bool crit) = 0;
    // False when the hit did nothing (the target was already dead).
    virtual bool TakeDamage(double damage) = 0;
    virtual engine::Object* GetObject() = 0;
    virtual engine::Vec2 GetPosition() = 0;

    // Expires with the target; never shared with a copy.
    std::weak_ptr<const char> LifeToken() const { return _alive; }

protected:
    ITarget() = default;
    ITarget(const ITarget&) {}
    ITarget& operator=(const ITarget&) { return *this; }

private:
    std::shared_ptr<const char> _alive = std::make_shared<const char>('t');
};

// A reference to a target (or anything deriving from ITarget) that answers null once the
// target is destroyed or marked for destruction.
template <class T = ITarget> class LiveRef {
public:
    LiveRef() = default;
    LiveRef(T* target) : _ptr(target) { // NOLINT: a plain pointer converts
        if (target) _token = static_cast<const ITarget*>(target)->LifeToken();
    }
    T* get() const {
        if (!_ptr || _token.expired()) return nullptr;
        engine::Object* o = static_cast<ITarget*>(_ptr)->GetObject();
        return o && !o->destroyed() ? _ptr : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    // The pointer as it was set, without asking whether it still lives (compare only).
    const T* raw() const { return _ptr; }
    void reset() { *this = LiveRef(); }

private:
    T* _ptr = nullptr;
    std::weak_ptr<const char> _token;
};
