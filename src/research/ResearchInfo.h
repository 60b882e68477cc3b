// The detail panel of the selected research: name, the value now and after the next step,
// price and time, the start button, and while a research runs its time left with the gem
// and placement skips.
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
class ResearchManager;
class ResearchObject;

class ResearchInfo final : public engine::Behaviour {
public:
    ResearchManager* _manager = nullptr;
    ResearchObject* _selectObject = nullptr;
    engine::ui::Image* _rObject = nullptr; // the selected research's icon
    engine::ui::Text* _nameText = nullptr;
    engine::ui::Text* _nameText2 = nullptr; // on the in-research panel
    engine::ui::Text* _currentValue = nullptr;
    engine::ui::Text* _nextValue = nullptr;
    engine::ui::Text* _priceText = nullptr;
    engine::ui::Text* _timeText = nullptr;
    engine::ui::Text* _timeLeftText = nullptr;
    engine::ui::Button* _enhanceButton = nullptr;
    engine::Object* _enhanceNotification = nullptr;
    engine::Object* _researchedPanel = nullptr;
    engine::ui::Button* _adButton = nullptr;
    engine::ui::Text* _adCountText = nullptr;
    engine::ui::Button* _gemButton = nullptr;
    engine::ui::Text* _gemPriceText = nullptr;

    void init();
    void SetData(ResearchObject* node);
    void StartResearch();
    void SetComplete();
    void SetUI();
    void SetTime();
    void SkipForGem();
    int GetGemPrice() const;
    void SetEnhanceIntercatable();
    void SetAdData();
    int selected() const; // the selected research's index, -1 before any
};
