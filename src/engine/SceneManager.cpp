// Scene registry, the active scene's root, and the background loader.
#include "engine/SceneManager.h"

#include <map>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {

namespace {
struct SceneDef {
    std::string name;
    SceneManager::Builder builder;
};
std::map<int, SceneDef> gScenes;
std::unique_ptr<Object> gActive;
int gActiveIndex = -1;
std::string gActiveName;

// A background load in progress. The steps before `next` have already run on `root`, which stays
// outside the active scene until Activate; `op` is shared with the caller, who polls it.
struct Pending {
    int index = -1;
    std::vector<SceneManager::Step> steps;
    size_t next = 0;
    std::unique_ptr<Object> root;
    std::shared_ptr<AsyncLoad> op;
};
std::unique_ptr<Pending> gPending;
// Scene index asked for while behaviours were being walked, or -1 for none. A later request
// overwrites an earlier one.
int gDeferredLoad = -1;

void Activate(int index, std::unique_ptr<Object> root) {
    // The old scene goes first, with its hooks, then the new one wakes up.
    if (gActive) {
        // Moving the root out first leaves gActive empty, so activeRoot() answers null while the
        // old tree is being destroyed.
        std::unique_ptr<Object> old = std::move(gActive);
        old.reset();
    }
    gActiveIndex = index;
    // The count check keeps operator[] from adding an empty entry for an unregistered index.
    gActiveName = gScenes.count(index) ? gScenes[index].name : std::string();
    // Off while detached, then on as the scene root: every object wakes up in tree order.
    Object* raw = root.get();
    raw->SetActive(false);
    gActive = std::move(root);
    raw->SetActive(true);
}
} // namespace

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    gScenes[buildIndex] = SceneDef{std::move(name), std::move(builder)};
}

void SceneManager::LoadScene(int buildIndex) {
    if (Behaviour::Walking()) {
        gDeferredLoad = buildIndex;
        return;
    }
    auto it = gScenes.find(buildIndex);
    if (it == gScenes.end()) return;
    auto root = std::make_unique<Object>(it->second.name);
    for (auto& step : it->second.builder()) step(*root);
    Activate(buildIndex, std::move(root));
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncLoad>();
    auto it = gScenes.find(buildIndex);
    // An unknown index yields a handle that is already done, so a caller polling isDone does not
    // wait for ever.
    if (it == gScenes.end()) {
        op->isDone = true;
        op->progress = 1;
        return op;
    }
    // Replaces a load still under way, destroying its partly built root.
    gPending = std::make_unique<Pending>();
    gPending->index = buildIndex;
    gPending->steps = it->second.builder();
    gPending->root = std::make_unique<Object>(it->second.name);
    gPending->op = op;
    return op;
}

void SceneManager::StepLoading() {
    if (!gPending) return;
    Pending& p = *gPending;
    if (p.next < p.steps.size()) {
        p.steps[p.next++](*p.root);
        // With three steps the calls report 0.3, 0.6 and 0.9; activation comes in the fourth call
        // at the earliest.
        p.op->progress = 0.9f * static_cast<float>(p.next) / static_cast<float>(p.steps.size());
        return;
    }
    p.op->progress = 0.9f;
    if (!p.op->allowSceneActivation) return;
    // Taken out of gPending before activating, so a load started by a waking object gets its own
    // slot.
    std::unique_ptr<Pending> done = std::move(gPending);
    done->op->progress = 1.0f;
    done->op->isDone = true;
    Activate(done->index, std::move(done->root));
}

void SceneManager::ApplyPendingLoad() {
    if (gDeferredLoad < 0) return;
    const int index = gDeferredLoad;
    // Cleared before loading, so a request deferred during this load is kept for the next call.
    gDeferredLoad = -1;
    LoadScene(index);
}

Object* SceneManager::activeRoot() { return gActive.get(); }
int SceneManager::activeIndex() { return gActiveIndex; }
const std::string& SceneManager::activeName() { return gActiveName; }

void SceneManager::DropRoot(Object* root) {
    if (gActive.get() == root) {
        gActive.reset();
        gActiveIndex = -1;
        gActiveName.clear();
    }
}

// Without the null check, a null pointer would match an empty gActive.
bool SceneManager::IsSceneRoot(const Object* o) { return o && o == gActive.get(); }

void SceneManager::Reset() {
    gDeferredLoad = -1;
    gPending.reset();
    gActive.reset();
    gActiveIndex = -1;
    gActiveName.clear();
    gScenes.clear();
}

} // namespace engine
