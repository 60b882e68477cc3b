// The developer tools' clock and main scene steps.
#include "devtools/DevTools.h"

#include "devtools/DevPanel.h"
#include "engine/Object.h"
#include "engine/ShiftedClock.h"

namespace devtools {

std::unique_ptr<engine::IWallClock> ShiftClock(std::unique_ptr<engine::IWallClock> clock,
                                               engine::ShiftedClock*& shifted) {
    auto wrapped = std::make_unique<engine::ShiftedClock>(std::move(clock));
    shifted = wrapped.get();
    return wrapped;
}

scene::MainSceneExtension MainSceneSteps(bool panel, engine::ShiftedClock* clock, std::vector<CurrencyGrant> grants) {
    // Shared by every load of the main scene, so a reloaded scene does not grant again.
    auto granted = std::make_shared<bool>(false);
    return [panel, clock, grants = std::move(grants), granted](std::vector<engine::SceneManager::Step>& steps,
                                                               const std::shared_ptr<const scene::MainRefs>& refs) {
        if (panel) {
            steps.push_back([shared = refs, clock](engine::Object& root) {
                BuildDevPanel(*shared->screen.canvas, *root.Find("Managers"), shared->battle.spawner, clock);
            });
        }
        if (!grants.empty() && !*granted) {
            // Created last, so it starts after every manager has subscribed to the hub.
            steps.push_back([grants, granted](engine::Object& root) {
                auto* g = root.Find("Managers")->CreateChild("DevGrants")->AddComponent<DevGrants>();
                g->_grants = grants;
                g->_applied = granted;
            });
        }
    };
}

} // namespace devtools
