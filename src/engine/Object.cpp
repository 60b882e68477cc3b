// The scene-object tree: hierarchy, activity propagation, cloning and deferred destroy.
#include "engine/Object.h"

#include <algorithm>
#include <deque>

#include "engine/Behaviour.h"
#include "engine/SceneManager.h"

namespace engine {

namespace {
// Non-owning pointers to marked objects. Destroy() adds an object once at most, and the destructor
// takes it out again.
std::vector<Object*> gDestroyQueue;
} // namespace

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() {
    // A goodbye hook below that destroys its own object finds it already going.
    _dying = true;
    if (_destroyed) std::erase(gDestroyQueue, this);
    for (auto& b : _behaviours) {
        if (b->_enableSent) {
            b->MarkSent(false);
            b->OnDisable();
        }
        if (b->_awoken) b->OnDestroy();
        b->Unregister();
    }
    // Children go after our own behaviours have said goodbye.
    while (!_children.empty()) _children.pop_back();
    _behaviours.clear();
}

Object* Object::CreateChild(std::string name) { return AddChild(std::make_unique<Object>(std::move(name))); }

Object* Object::AddChild(std::unique_ptr<Object> obj, int index) {
    Object* raw = obj.get();
    raw->_parent = this;
    if (index < 0 || static_cast<size_t>(index) >= _children.size())
        _children.push_back(std::move(obj));
    else
        _children.insert(_children.begin() + index, std::move(obj));
    // Comes after linking and insertion because enable hooks may run here and must find the object
    // in its final place.
    raw->RefreshActive();
    return raw;
}

std::unique_ptr<Object> Object::Detach() {
    if (!_parent) return nullptr;
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    // With the parent gone, activity depends on being a scene root, so an active subtree normally
    // gets its disable hooks here, before the caller receives it.
    RefreshActive();
    return self;
}

void Object::SetParent(Object* newParent, int index, bool keepWorld) {
    // Moving an object under itself or its own descendant would make a cycle in which the subtree
    // owns itself.
    if (!newParent || newParent == this || newParent->IsDescendantOf(this)) return;
    // Read before the parent link changes, since the result depends on the old ancestors.
    const Vec2 world = position();
    std::unique_ptr<Object> self;
    if (_parent) {
        auto& siblings = _parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    } else {
        return; // a detached object is owned by someone else: use AddChild
    }
    _parent = newParent;
    // The index counts siblings after removal. Within one parent holding A, B, C, moving A to
    // index 1 gives B, A, C, and index 2 appends.
    if (index < 0 || static_cast<size_t>(index) >= newParent->_children.size())
        newParent->_children.push_back(std::move(self));
    else
        newParent->_children.insert(newParent->_children.begin() + index, std::move(self));
    // Done before the refresh so hooks see the final position. Only position is kept; scale and
    // rotation stay local and follow the new parent.
    if (keepWorld) SetPosition(world);
    RefreshActive();
}

int Object::GetSiblingIndex() const {
    if (!_parent) return 0;
    auto& s = _parent->_children;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Object::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& s = _parent->_children;
    const int cur = GetSiblingIndex();
    std::unique_ptr<Object> self = std::move(s[static_cast<size_t>(cur)]);
    s.erase(s.begin() + cur);
    if (index < 0 || static_cast<size_t>(index) >= s.size())
        s.push_back(std::move(self));
    else
        s.insert(s.begin() + index, std::move(self));
}

// Walks one path segment per level and takes the first sibling with that name, active or not. An
// empty path returns this object, a trailing slash is ignored, and a missing segment gives null.
Object* Object::Find(std::string_view path) const {
    const Object* cur = this;
    while (!path.empty() && cur) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (auto& c : cur->_children)
            if (c->_name == part) {
                next = c.get();
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(cur);
}

bool Object::IsDescendantOf(const Object* ancestor) const {
    for (const Object* p = _parent; p; p = p->_parent)
        if (p == ancestor) return true;
    return false;
}

Object* Object::root() {
    Object* r = this;
    while (r->_parent) r = r->_parent;
    return r;
}

// Reads the parent's cached flag instead of walking up, so a parent must be refreshed before its
// children.
bool Object::ComputeActive() const {
    if (!_active) return false;
    if (_parent) return _parent->_activeInHierarchy;
    return SceneManager::IsSceneRoot(this);
}

void Object::SetActive(bool active) {
    if (_active == active) return;
    _active = active;
    RefreshActive();
}

namespace {
// Pooled objects switch on and off many times a second: the walk's lists are kept between
// calls. Hooks may switch other objects while a list is being read, so each nesting depth
// has its own.
std::vector<Object*> gActiveStack;
std::deque<std::vector<Object*>> gChangedLists; // growing keeps the lists in use in place
size_t gChangedDepth = 0;
struct ChangedList {
    std::vector<Object*>& list;
    ChangedList() : list(Take()) {}
    ~ChangedList() {
        // Clearing keeps the capacity for the next call at this depth.
        list.clear();
        --gChangedDepth;
    }
    static std::vector<Object*>& Take() {
        while (gChangedLists.size() <= gChangedDepth) gChangedLists.emplace_back();
        return gChangedLists[gChangedDepth++];
    }
};
} // namespace

void Object::RefreshActive() {
    // Descendants depend on this object only through its cached flag, so if that holds, the whole
    // subtree is current. Toggling a child under an inactive parent ends here.
    if (ComputeActive() == _activeInHierarchy) return;
    // First every cached flag of the subtree, so hooks see the whole tree as it now is; then
    // the hooks, parents before children.
    ChangedList holder;
    std::vector<Object*>& changed = holder.list;
    // One shared stack is enough because no hook runs while it is in use; nested calls can start
    // only in the second loop.
    std::vector<Object*>& stack = gActiveStack;
    stack.assign(1, this);
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        const bool now = o->ComputeActive();
        // An unchanged object shields everything below it: a child switched off itself stays
        // inactive when its parent turns on, and its subtree is skipped.
        if (now == o->_activeInHierarchy) continue;
        o->_activeInHierarchy = now;
        changed.push_back(o);
        // Pushed in reverse so the first sibling is popped, and later gets its hooks, first.
        for (auto it = o->_children.rbegin(); it != o->_children.rend(); ++it) stack.push_back(it->get());
    }
    for (Object* o : changed) {
        // A hook earlier in the list may have changed this object again; sync to what it is.
        for (size_t i = 0; i < o->_behaviours.size(); ++i) {
            // Indexed afresh on each pass because a hook may add behaviours and reallocate the
            // vector.
            Behaviour& b = *o->_behaviours[i];
            b.Sync(b._enabled && o->_activeInHierarchy);
        }
    }
}

// Applies each ancestor's scale, then its offset, going upward; rotation is not included. Local
// (10, 0) under a parent at (5, 5) with scale 2 gives (25, 5).
Vec2 Object::position() const {
    Vec2 p = localPosition;
    for (const Object* o = _parent; o; o = o->_parent) {
        p = Vec2{p.x * o->localScale.x, p.y * o->localScale.y} + o->localPosition;
    }
    return p;
}

void Object::SetPosition(Vec2 world) {
    if (!_parent) {
        localPosition = world;
        return;
    }
    // The parent's world position and scale, in one walk up the tree.
    Vec2 pp = _parent->localPosition;
    Vec2 ps = _parent->localScale;
    for (const Object* o = _parent->_parent; o; o = o->_parent) {
        pp = Vec2{pp.x * o->localScale.x, pp.y * o->localScale.y} + o->localPosition;
        ps = Vec2{ps.x * o->localScale.x, ps.y * o->localScale.y};
    }
    // Inverse of position(): world x 25 with parent x 5 and scale 2 gives local 10. A zero scale
    // has no inverse, so that axis divides by 1.
    localPosition = Vec2{(world.x - pp.x) / (ps.x != 0 ? ps.x : 1), (world.y - pp.y) / (ps.y != 0 ? ps.y : 1)};
}

Vec2 Object::lossyScale() const {
    Vec2 s = localScale;
    for (const Object* o = _parent; o; o = o->_parent) s = Vec2{s.x * o->localScale.x, s.y * o->localScale.y};
    return s;
}

void Object::Attach(std::unique_ptr<Behaviour> b) {
    Behaviour* raw = b.get();
    raw->_object = this;
    raw->Register();
    _behaviours.push_back(std::move(b));
    // Last, so a hook run from here already finds the behaviour registered and in the object's
    // list.
    raw->Sync(raw->isActiveAndEnabled());
}

// Links behaviours and children directly, bypassing Attach() and AddChild(), so no activity sync
// runs on a half-built tree. The cached active flags stay false until the copy is placed, and a
// pending destroy mark is not copied. Behaviours whose Clone() returns null are left out.
std::unique_ptr<Object> Object::CloneTree() const {
    auto copy = std::make_unique<Object>(_name);
    copy->_active = _active;
    copy->localPosition = localPosition;
    copy->localScale = localScale;
    copy->localRotation = localRotation;
    copy->sortingOrder = sortingOrder;
    for (auto& b : _behaviours)
        if (auto c = b->Clone()) {
            c->_object = copy.get();
            c->Register();
            copy->_behaviours.push_back(std::move(c));
        }
    for (auto& c : _children) {
        auto cc = c->CloneTree();
        cc->_parent = copy.get();
        copy->_children.push_back(std::move(cc));
    }
    return copy;
}

std::unique_ptr<Object> Object::CloneDetached() const { return CloneTree(); }

Object* Object::Clone(Object* parent, int index) const {
    auto copy = CloneTree();
    if (!parent) return copy.release(); // caller owns a detached copy
    // AddChild() refreshes activity once for the finished copy, so hooks see the complete subtree.
    return parent->AddChild(std::move(copy), index);
}

void Object::Destroy() {
    if (_destroyed || _dying) return;
    _destroyed = true;
    gDestroyQueue.push_back(this);
}

void Object::FlushDestroyed() {
    auto underMarked = [](Object* o) {
        for (Object* p = o->_parent; p; p = p->_parent)
            if (p->_destroyed) return true;
        return false;
    };
    // Destruction can run hooks that mark more objects, so the queue is filtered again on each
    // pass and drained until empty.
    while (!gDestroyQueue.empty()) {
        // An object whose ancestor is also marked goes down with that ancestor.
        std::erase_if(gDestroyQueue, underMarked);
        if (gDestroyQueue.empty()) break;
        Object* o = gDestroyQueue.back();
        // Popped before destruction, as the object's memory may be gone after the next step.
        gDestroyQueue.pop_back();
        if (o->_parent)
            o->Detach(); // the owning pointer is dropped right here
        else
            SceneManager::DropRoot(o);
    }
}

} // namespace engine
