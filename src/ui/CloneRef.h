// Keeps a behaviour's references into its own subtree pointing at the copy's subtree when
// its object is cloned from a template (pool copies, list rows): the copy constructor
// records where the reference sat, the copy resolves it once it lives in the tree.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Object.h"

class CloneRef {
public:
    CloneRef() = default;
    // The place of `to` below (or at) `from`; invalid when `to` lies elsewhere.
    CloneRef(const engine::Object* from, const engine::Object* to) {
        if (!from || !to) return;
        std::vector<size_t> rev;
        for (const engine::Object* o = to; o; o = o->parent()) {
            if (o == from) {
                _valid = true;
                _path.assign(rev.rbegin(), rev.rend());
                return;
            }
            if (!o->parent()) return;
            rev.push_back(static_cast<size_t>(o->GetSiblingIndex()));
        }
    }
    bool valid() const { return _valid; }

    engine::Object* Resolve(engine::Object* from) const {
        if (!_valid || !from) return nullptr;
        engine::Object* o = from;
        for (size_t i : _path) {
            o = o->child(i);
            if (!o) return nullptr;
        }
        return o;
    }
    template <class T> T* Resolve(engine::Object* from) const {
        engine::Object* o = Resolve(from);
        return o ? o->GetComponent<T>() : nullptr;
    }

private:
    bool _valid = false;
    std::vector<size_t> _path;
};
