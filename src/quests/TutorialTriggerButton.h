// Starts a tutorial block when its button is pressed.
#pragma once

#include "engine/Behaviour.h"
#include "quests/TutorialHandler.h"

namespace engine::ui {
class Button;
}

class TutorialTriggerButton final : public engine::Behaviour {
public:
    TutorialHandler::IterationName _iteration = TutorialHandler::IterationName::none;
    engine::ui::Button* _button = nullptr; // null: the button on this object

    // Hooks the button; the scene calls it once the button exists.
    void Bind();
    void Start() override { Bind(); }

private:
    bool _bound = false;
};
