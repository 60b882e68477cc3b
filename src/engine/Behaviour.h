// Components attached to scene objects: awake, start before the first update, per-frame
// update (read engine::Time for the scaled and unscaled delta), enable and disable hooks,
// and the application's focus, pause and quit. Updates run in creation order.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

class Behaviour {
public:
    virtual ~Behaviour();
    Object* object() const { return _object; }
    bool enabled() const { return _enabled; }
    void SetEnabled(bool e);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnApplicationPause(bool /*pause*/) {}
    virtual void OnApplicationQuit() {}
    // A copy for Object::Clone; behaviours that answer null are not copied.
    virtual std::unique_ptr<Behaviour> Clone() const { return nullptr; }

    // --- Driven by the main loop ------------------------------------------------------
    static void UpdateAll();
    static void LateUpdateAll();
    static void BroadcastFocus(bool focus);
    static void BroadcastPause(bool pause);
    static void BroadcastQuit();
    static size_t LiveCount();
    // True while the loop walks the behaviours (an update or a broadcast is running).
    static bool Walking();

protected:
    Behaviour() = default;
    Behaviour(const Behaviour&);
    Behaviour& operator=(const Behaviour&) = delete;
    // Leaves the per-frame walks (update and late update) while there is nothing to do, and
    // rejoins them, without the enable and disable hooks. A resting behaviour still starts.
    void SetTicking(bool on);

private:
    friend class Object;
    friend struct RegistryAccess;
    // True when T surely keeps the base's hook (a name that is hidden or overloaded in T
    // counts as overridden, to stay on the safe side).
    template <class T>
    static constexpr bool kBaseUpdate = requires { requires std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>; };
    template <class T>
    static constexpr bool kBaseStart = requires { requires std::is_same_v<decltype(&T::Start), void (Behaviour::*)()>; };
    template <class T>
    static constexpr bool kBaseLateUpdate =
        requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>; };
    template <class T>
    void MarkHooks() {
        // Only behaviours that override Start or Update join the per-frame walk, and only
        // those that override LateUpdate the late one: most widgets do neither.
        _ticks = !kBaseUpdate<T> || !kBaseStart<T>;
        _lateTicks = !kBaseLateUpdate<T>;
        _updates = !kBaseUpdate<T>; // one that only starts leaves the walk once started
    }
    void Register();
    void Unregister();
    // Runs Awake on first activity and OnEnable/OnDisable when `want` differs from what was
    // last sent; keeps the per-frame walks to the behaviours that are live.
    void Sync(bool want);
    void MarkSent(bool sent);
    void RefreshLive();
    void StartNow();
    Object* _object = nullptr;
    bool _enabled = true;
    bool _ticks = true;
    bool _lateTicks = true;
    bool _updates = true;
    bool _sleeping = false;
    bool _started = false;
    bool _awoken = false;
    bool _enableSent = false; // OnEnable was the last of OnEnable/OnDisable called
    size_t _slots[3] = {0, 0, 0}; // positions in the registries (all, update, late update)
};

// Gives a behaviour a Clone that copies its members.
template <class T, class Base = Behaviour>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Behaviour> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

} // namespace engine
