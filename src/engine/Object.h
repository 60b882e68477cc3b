// Scene objects: a tree of named objects with an active flag, ordered children (sibling
// order is drawing order), a local 2D transform, a sorting order and attached behaviours.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vec2.h"

namespace engine {

class Behaviour;

class Object {
public:
    explicit Object(std::string name = "Object");
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return _name; }
    void SetName(std::string n) { _name = std::move(n); }

    // --- Hierarchy -------------------------------------------------------------------
    Object* parent() const { return _parent; }
    const std::vector<std::unique_ptr<Object>>& children() const { return _children; }
    size_t childCount() const { return _children.size(); }
    Object* child(size_t i) const { return i < _children.size() ? _children[i].get() : nullptr; }
    // Creates a child at the end of the sibling list.
    Object* CreateChild(std::string name);
    // Takes ownership of a detached object; index -1 appends.
    Object* AddChild(std::unique_ptr<Object> obj, int index = -1);
    // Moves this object under `newParent` (which takes ownership); index -1 appends. The
    // world position is kept when `keepWorld` is true.
    void SetParent(Object* newParent, int index = -1, bool keepWorld = false);
    // Detaches from the parent and hands ownership to the caller.
    std::unique_ptr<Object> Detach();
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // Child by name, or by a path "a/b/c" relative to this object.
    Object* Find(std::string_view path) const;
    bool IsDescendantOf(const Object* ancestor) const;
    Object* root();

    // --- Activity --------------------------------------------------------------------
    bool activeSelf() const { return _active; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // --- Transform (logical canvas pixels, y down) ------------------------------------
    Vec2 localPosition;
    Vec2 localScale{1, 1};
    float localRotation = 0; // degrees
    int sortingOrder = 0;
    Vec2 position() const; // world position
    void SetPosition(Vec2 world);
    Vec2 lossyScale() const;

    // --- Behaviours ------------------------------------------------------------------
    template <class T, class... A> T* AddComponent(A&&... args) {
        auto b = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = b.get();
        raw->template MarkHooks<T>();
        Attach(std::move(b));
        return raw;
    }
    template <class T> T* GetComponent() const {
        for (auto& b : _behaviours)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& c : _children)
            if (includeInactive || c->_active)
                if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& b : _behaviours)
            if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        for (auto& c : _children)
            if (includeInactive || c->_active) c->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return _behaviours; }

    // --- Lifetime --------------------------------------------------------------------
    // Deep copy of this subtree (names, flags, transforms, behaviours that can be cloned),
    // placed under `parent` (or detached when null). The copy starts as active as the
    // template.
    Object* Clone(Object* parent, int index = -1) const;
    std::unique_ptr<Object> CloneDetached() const;
    // Marks the object for destruction at the end of the frame.
    void Destroy();
    bool destroyed() const { return _destroyed; }
    // Destroys every object marked during the frame; called by the main loop.
    static void FlushDestroyed();

private:
    void Attach(std::unique_ptr<Behaviour> b);
    bool ComputeActive() const;
    // Brings the cached activity of this subtree up to date and runs the enable hooks.
    void RefreshActive();
    std::unique_ptr<Object> CloneTree() const;

    std::string _name;
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Behaviour>> _behaviours;
    bool _active = true;
    bool _activeInHierarchy = false; // cached: active here and in every ancestor, under a scene root
    bool _destroyed = false;
    bool _dying = false; // its destructor runs
};

} // namespace engine
