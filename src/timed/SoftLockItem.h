// A lock marker: a small badge that says what opens the feature under it. The text may live
// on another marker (a tooltip), which may in turn pass it on.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

class SoftLockItem final : public engine::Behaviour {
public:
    engine::ui::Text* _levelText = nullptr;
    engine::ui::Image* _difficutyImg = nullptr;
    SoftLockItem* _toolTipe = nullptr;
    int32_t _unlockLevel = 0; // a stand-alone marker's level; 0 for none

    void Start() override;
    void SetOpenData(int locLevel);
    void SetOpenData(const std::string& level);
    void SetOpenQuestData(int questLv);
    // The marker that carries the text: the end of the tooltip chain.
    SoftLockItem* TextHolder();
    const std::string& text() const;
};
