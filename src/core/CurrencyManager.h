// The main screen's coin and gem counters, and the reward pop-ups they drive.
#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Subscription.h"

namespace engine {
class Object;
namespace ui {
class Text;
}
} // namespace engine

class CurrencyManager final : public engine::Behaviour {
public:
    engine::ui::Text* _coinsText = nullptr;
    engine::ui::Text* _gemsText = nullptr;
    std::string _gemIcon = "gem";
    // The pop-ups; the main one is used while its container is active.
    engine::Object* _mainPopupContainer = nullptr;
    std::function<void(const std::string& icon, int count)> showMainReward;
    std::function<void(const std::string& icon, int count)> showSecondaryReward;
    // A new hero by index (the hero catalogue lives above the core); unset, the pop-up shows
    // the hero's default icon.
    std::function<void(int index)> showHero;

    void Awake() override;
    void Refresh();

private:
    void Show(const std::string& icon, int count);
    engine::Subscription _subs; // the hub outlives the scene: dropped with the display
};
