// Whether an object still sits, whole, in the active scene. While a tree is torn down
// (a scene unloads, an ancestor is destroyed) widgets must not move or show objects.
#pragma once

#include "engine/Object.h"
#include "engine/SceneManager.h"

class SceneLife {
public:
    static bool Live(const engine::Object* o) {
        for (; o; o = o->parent()) {
            if (o->destroyed()) return false;
            if (!o->parent()) return engine::SceneManager::IsSceneRoot(o);
        }
        return false;
    }
};
