// The banner that tells the player the game is not being saved: shown with the reason while
// the last save failed, hidden again once a save goes through. It sits on the canvas, which
// stays active, and follows the save status without a per-frame look.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Subscription.h"

namespace engine {
class Object;
namespace ui {
class Text;
}
} // namespace engine

namespace scene {

class SaveWarning final : public engine::Behaviour {
public:
    engine::Object* _banner = nullptr; // shown while saving fails
    engine::ui::Text* _text = nullptr; // the reason

    void Awake() override;
    void Refresh();

private:
    engine::Subscription _subs;
};

// Builds the banner over everything else on `canvas` (so it is added last), hidden.
SaveWarning* AddSaveWarning(engine::Object& canvas);

} // namespace scene
