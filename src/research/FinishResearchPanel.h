// The pop-up that announces a finished research step; closing it collects the step. It
// lives on an object that stays active, so it sees the panel close whichever way it does.
#pragma once

#include <functional>

#include "engine/Behaviour.h"

namespace engine {
class Object;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine
class ResearchItem;
class ResearchManager;

class FinishResearchPanel final : public engine::Behaviour {
public:
    ResearchManager* _manager = nullptr;
    engine::Object* _panel = nullptr; // shown while the news is up
    engine::ui::Image* _back = nullptr;
    engine::ui::Image* _icon = nullptr;
    engine::ui::Text* _name = nullptr;
    engine::ui::Text* _description = nullptr;
    // How the panel is shown and hidden (a modal's open and close); unset: the panel's flag.
    std::function<void()> open, close;

    void CompleteResearch(const ResearchItem& item);
    void Close();
    bool showing() const;
    // However the panel went away (its button, Esc, a tap outside), the step is collected.
    void Update() override;

private:
    bool _wasShowing = false;
};
