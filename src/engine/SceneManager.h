// Scenes by build index: each scene is a list of build steps that create its objects. A
// background load runs one step per frame and reports progress the way engines do (at most
// 0.9 until the scene activates), then replaces the active scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;

struct AsyncLoad {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    using Step = std::function<void(Object& root)>;
    using Builder = std::function<std::vector<Step>()>;

    static void Register(int buildIndex, std::string name, Builder builder);
    // Replaces the active scene: at once, or at the end of the frame when called from a
    // behaviour (which would otherwise be deleted under its own feet).
    static void LoadScene(int buildIndex);
    // Applies a scene change asked for during the frame; called by the loop.
    static void ApplyPendingLoad();
    // Starts building the scene in the background; the loop advances it every frame.
    static std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);
    static Object* activeRoot();
    static int activeIndex();
    static const std::string& activeName();

    // Driven by the loop.
    static void StepLoading();
    // A root destroyed through Object::Destroy.
    static void DropRoot(Object* root);
    static bool IsSceneRoot(const Object* o);
    // Unloads everything and forgets the registered scenes.
    static void Reset();
};

} // namespace engine
