// The settings panel's say over the analytics log: a switch that stops and resumes it, and
// a delete action that asks once more before it removes the log files.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Text;
class Toggle;
} // namespace ui
} // namespace engine

class AnalyticsSwitch final : public engine::Behaviour {
public:
    engine::ui::Toggle* _toggle = nullptr;       // on: the log is kept
    engine::ui::Button* _deleteButton = nullptr; // asks first
    engine::Object* _confirm = nullptr;          // the question, with its two buttons
    engine::ui::Button* _confirmButton = nullptr;
    engine::ui::Button* _cancelButton = nullptr;
    engine::ui::Text* _status = nullptr; // what the last delete did

    static constexpr const char* kPrompt = "Delete the analytics log files";
    static constexpr const char* kDeleted = "The analytics log is deleted";

    void Awake() override;
    // Each time the panel shows: the switch as the setting stands, no question open.
    void OnEnable() override;
    void OnToggle(bool on);
    // Removes the log files now; the status says whether everything went.
    void Delete();
};
