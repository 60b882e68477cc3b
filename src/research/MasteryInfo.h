// The detail panel of the selected mastery: its value now and next, the price, the skill
// points held, the enhance button, and the reset behind its own confirming button.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine
class MasteryManager;
class MasteryObject;

class MasteryInfo final : public engine::Behaviour {
public:
    MasteryManager* manager = nullptr;
    engine::ui::Image* _curObject = nullptr; // the selected mastery's icon
    engine::ui::Text* _nameText = nullptr;
    engine::ui::Text* _currentValue = nullptr;
    engine::ui::Text* _nextValue = nullptr;
    engine::ui::Text* _priceText = nullptr;
    engine::ui::Text* _pointsText = nullptr;
    engine::ui::Button* _enhanceButton = nullptr;
    engine::Object* _enhanceNotification = nullptr;
    engine::ui::Button* _resetButton = nullptr;     // does the reset
    engine::ui::Button* _openResetButton = nullptr; // shows the confirmation with _resetButton
    engine::Object* _resetConfirm = nullptr;
    MasteryObject* _selectObj = nullptr;

    void init();
    void OnEnable() override { SetInteractable(); }
    void SetData(MasteryObject* node);
    void SetInteractable();
    void Enhance();
    int selected() const;
};
